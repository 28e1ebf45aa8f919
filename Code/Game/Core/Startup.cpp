#include "Game/Core/Startup.h"

#include <exception>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IAnalytics.h"
#include "Game/Abstraction/IAdsSdk.h"
#include "Game/Abstraction/IAppUpdateManager.h"
#include "Game/Abstraction/IOnlineServicesManager.h"
#include "Game/Core/StartupProgress.h"

namespace Game::Core {

using Engine::Core::Application;
using Engine::Core::Log;

void Startup::OnFirstRun() {
    // Without these two the start-up cannot go anywhere: a missing one ends the program with
    // its name rather than leaving the splash up for ever.
    saveGame = &Require<Abstraction::ISaveGame>();
    platformSdk = &Require<Abstraction::IPlatformSdk>();
    signInToken = platformSdk->SignInFinished().Subscribe([this] { OnSignInFinished(); });
    listeningForSignIn = true;
    StartRoutine(StartServices());
}

Engine::Core::Routine Startup::StartServices() {
    // Any failure here quits: the game cannot start without the online services' start, the
    // account's sign-in or the splash following the progress.
    try {
        auto& onlineServices = Require<Abstraction::IOnlineServicesManager>();
        co_await onlineServices.Initialize();
        platformSdk->Initialize();
        Report(10);
    } catch (const Engine::Core::FatalError& e) {
        Application::Current().Fail(e.what(), e.ExitStatus());
        co_return;
    } catch (const std::exception& e) {
        Application::Current().Fail(std::string("The start-up failed: ") + e.what());
        co_return;
    }
    servicesStarted = true;
    // A sign-in that finished inside Initialize waited for 10 percent, to keep the order.
    if (signedIn) BeginStartupRoutine();
}

void Startup::OnSignInFinished() {
    // Once: the account raises it once per sign-in, and this handler must not outlive the
    // start-up scene.
    StopListeningForSignIn();
    if (signedIn) return;
    signedIn = true;
    if (servicesStarted) BeginStartupRoutine();
}

void Startup::BeginStartupRoutine() {
    if (routineStarted) return;
    routineStarted = true;
    StartRoutine(StartupRoutine());
}

Engine::Core::Routine Startup::StartupRoutine() {
    co_await Require<Abstraction::IAppUpdateManager>().CheckForAppUpdate();
    // The user id is read at each step: for a signed-in player it may only be known once
    // the save has loaded.
    saveGame->Initialize(platformSdk->UserId());
    co_await saveGame->LoadGame();
    Report(20);
    Require<Framework::Abstraction::IAnalytics>().InitializeSDK(platformSdk->UserId());
    co_await Require<Abstraction::IAdsSdk>().Initialize(0, platformSdk->UserId());
    Report(30);
    co_await Engine::Core::WaitSeconds{PauseBeforeGameScene};
    Report(40);
    co_await Application::Current().LoadSceneAsync(gameScene);
    Report(50);
}

void Startup::Report(int32_t percent) {
    Log::Info("Start-up progress: {}%", percent);
    StartupProgress::Get().Report(percent);
    progressionChanged.Raise(percent);
}

void Startup::StopListeningForSignIn() {
    if (!listeningForSignIn) return;
    listeningForSignIn = false;
    if (platformSdk) platformSdk->SignInFinished().Unsubscribe(signInToken);
}

void Startup::OnDestroyed() {
    StopListeningForSignIn();
}

}  // namespace Game::Core
