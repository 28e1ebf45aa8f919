#pragma once
// Starts the online services once per process, for the environment "production". A failure
// is logged and swallowed: the task completes normally either way, and a later call tries
// again. The remote configuration is read through the OnlineRemoteConfigModel set in the scene.
#include <string>
#include <vector>

#include "Engine/Core/Task.h"
#include "Engine/Platform/IOnlineServices.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IOnlineServicesManager.h"
#include "Game/OnlineServices/OnlineRemoteConfigModel.h"

namespace Game::OnlineServices {

class OnlineServicesManager final : public Framework::Core::BaseComponent<Abstraction::IOnlineServicesManager>,
                                    public Abstraction::IOnlineServicesManager {
public:
    static constexpr const char* Environment = "production";

    template <class V>
    void Fields(V& v) {
        v("remoteConfig", remoteConfig);
    }

    Engine::Core::Task<void> Initialize() override;
    bool TryGetRemoteConfigText(const std::string& key, std::string& value) override;

    // Whether the online services of this process have started.
    static bool IsInitialized();

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Pending {
        Engine::Core::Task<Engine::Platform::OnlineServicesAnswer> answer;
        Engine::Core::TaskSource<void> done;
    };
    void Finish(bool all);

    OnlineRemoteConfigModel* remoteConfig = nullptr;
    std::vector<Pending> pending;
};

}  // namespace Game::OnlineServices
