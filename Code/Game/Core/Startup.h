#pragma once
// The start-up scene's sequence from launch to the game scene: start the online services and
// the platform account, wait for sign-in (or the guest id), then check for an update, load
// the save, start analytics and the ad service, and load the game scene, reporting 10, 20, 30,
// 40 and 50 percent on the way. It runs once per process.
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/IStartup.h"

namespace Game::Core {

class Startup final : public Framework::Core::BaseComponent<Abstraction::IStartup>, public Abstraction::IStartup {
public:
    template <class V>
    void Fields(V& v) {
        v("gameScene", gameScene);
    }

    Engine::Core::Event<int32_t>& ProgressionChanged() override { return progressionChanged; }

    // The seconds of game time between starting the SDKs and loading the game scene.
    static constexpr float PauseBeforeGameScene = 0.1f;

protected:
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    Engine::Core::Routine StartServices();
    Engine::Core::Routine StartupRoutine();
    void OnSignInFinished();
    void BeginStartupRoutine();
    void Report(int32_t percent);
    void StopListeningForSignIn();

    std::string gameScene = "Game";
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IPlatformSdk* platformSdk = nullptr;
    Engine::Core::Event<int32_t> progressionChanged;
    Engine::Core::EventToken signInToken = 0;
    bool listeningForSignIn = false;
    bool signedIn = false;
    bool servicesStarted = false;
    bool routineStarted = false;
};

}  // namespace Game::Core
