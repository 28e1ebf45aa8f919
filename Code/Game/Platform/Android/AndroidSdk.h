#pragma once
// The platform account on the device: signs the player in to the games service at start-up
// (or as a guest when that fails or brings no answer within 5 s of game time), decides the
// game's user id, and owns the save back end of the process.
//
// A guest's user id is a GUID kept in the preference "kennova_user_id_key"; a signed-in
// player's id is linked to the platform player id by a preference whose key is that player id.
// The first automatic sign-in of a player who played as a guest moves the guest's progress to
// an empty cloud saved game.
//
// The sign-in answers are carried by routines of the service itself (not of a scene
// component), so they survive the scene change; the service lives as long as the application.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Platform/IGamesService.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Platform/Android/SaveGameAndroid.h"

namespace Game::Platform {
class PlatformServices;
}

namespace Game::Platform::Android {

class AndroidSdk final : public Abstraction::IPlatformSdk {
public:
    static constexpr std::string_view UserIDKey = "kennova_user_id_key";
    // Game seconds the start-up sign-in may take; then the player plays as a guest.
    static constexpr double SignInTimeout = 5;

    explicit AndroidSdk(PlatformServices& services);

    Engine::Core::Event<>& ManualSignIn() override { return manualSignIn; }
    Engine::Core::Event<>& SignInFinished() override { return signInFinished; }
    // Starts the start-up sign-in; once per process (a second call does nothing), so
    // SignInFinished is raised once.
    void Initialize() override;
    void SignInManually() override;
    Abstraction::ISaveGameComponent* GetSaveGameModel() override { return &androidSaveGame; }
    const std::string& UserId() const override { return userId; }
    bool IsLoggedIn() const override { return isLoggedIn; }

    SaveGameAndroid& SaveGame() { return androidSaveGame; }
    const std::string& GamesServiceUid() const { return gamesServiceUid; }

private:
    Engine::Core::Routine AutomaticSignIn(Engine::Core::Task<Engine::Platform::GamesServiceStatus> answer);
    Engine::Core::Routine ManualSignInAnswer(Engine::Core::Task<Engine::Platform::GamesServiceStatus> answer);
    void OnAutomaticSignIn(bool success);
    std::string GetDefaultUserId();
    void RestoreUserId();
    void OnMigrationCompleted();
    void AndroidSaveGameOnLoadFinished();

    PlatformServices& services;
    Engine::Platform::IGamesService& games;
    SaveGameAndroid androidSaveGame;
    Engine::Core::Event<> manualSignIn;
    Engine::Core::Event<> signInFinished;
    Engine::Core::Connection migrationCompleted;
    Engine::Core::Connection loadFinished;
    std::string gamesServiceUid;
    std::string userId;
    bool initialized = false;
    bool responseReceived = false;
    bool isLoggedIn = false;
};

}  // namespace Game::Platform::Android
