#pragma once
// The remote configuration of the online services: fetched on request (signing in
// anonymously first when needed) with empty user and application attributes.
#include <optional>

#include "Engine/Core/Task.h"
#include "Engine/Storage/Json.h"
#include "Framework/Core/BaseComponent.h"

namespace Game::OnlineServices {

class OnlineRemoteConfigModel final : public Framework::Core::BaseComponent<> {
public:
    // Fails the task when the sign-in or the fetch fails.
    Engine::Core::Task<void> InitializeRemoteConfigAsync();
    // The last configuration fetched, an object; empty until a fetch succeeds.
    const std::optional<Engine::Storage::Json>& ConfigResponse() const { return configResponse; }

    const Engine::Storage::Json& UserAttributes() const { return userAttributes; }
    const Engine::Storage::Json& AppAttributes() const { return appAttributes; }

protected:
    void OnFrame() override;

private:
    Engine::Core::Routine Fetch(Engine::Core::TaskSource<void> done);

    std::optional<Engine::Storage::Json> configResponse;
    Engine::Storage::Json userAttributes = Engine::Storage::Json::object();
    Engine::Storage::Json appAttributes = Engine::Storage::Json::object();
};

}  // namespace Game::OnlineServices
