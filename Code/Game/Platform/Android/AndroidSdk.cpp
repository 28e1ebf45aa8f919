/*
 * Signs the player in to the games service and settles which user id the saves belong to.
 * Initialize starts one automatic attempt; on failure the player goes on under a guest id. On
 * success the id comes from the preferences, from a guest being migrated, or from the save
 * document once it has loaded. Preferences hold the id under the games-service player id, under
 * UserIDKey for a guest, or both. A later manual sign-in links the current id to the profile.
 */
#include "Game/Platform/Android/AndroidSdk.h"

#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Guid.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Platform::Android {

using Engine::Core::Application;
using Engine::Core::Log;
using Engine::Core::NextFrame;
using Engine::Core::Routine;
using Engine::Platform::GamesServiceStatus;

AndroidSdk::AndroidSdk(PlatformServices& s)
    : services(s), games(s.GamesService()), androidSaveGame(s.Paths().dataFolder, s.Files(), s.GamesService()) {}

void AndroidSdk::Initialize() {
    if (initialized) return;
    initialized = true;
    Application::Current().Routines().Start(nullptr, AutomaticSignIn(games.SignInAutomatically()));
}

Routine AndroidSdk::AutomaticSignIn(Engine::Core::Task<GamesServiceStatus> answer) {
    // The first of the answer and the deadline wins; a late answer is never looked at.
    const double deadline = Engine::Core::CurrentGameTime() + SignInTimeout;
    for (;;) {
        services.Update();
        // The answer is tested before the deadline, so one that arrives in the deadline's own
        // frame still counts.
        if (answer.IsDone()) {
            OnAutomaticSignIn(!answer.IsFaulted() && answer.Result() == GamesServiceStatus::Success);
            co_return;
        }
        // The small margin absorbs rounding in the clock: with a deadline of 5, a time of
        // 4.9999999995 already ends the wait.
        if (Engine::Core::CurrentGameTime() + 1e-9 >= deadline) {
            OnAutomaticSignIn(false);
            co_return;
        }
        co_await NextFrame{};
    }
}

void AndroidSdk::OnAutomaticSignIn(bool success) {
    // Only the first outcome counts, so the user id is settled and signInFinished raised once.
    if (responseReceived) return;
    responseReceived = true;
    if (!success) {
        userId = GetDefaultUserId();
        signInFinished.Raise();
        Log::Info("User Is NOT Authenticated with the games service");
        return;
    }
    Log::Info("User Is Authenticated with the games service");
    gamesServiceUid = games.PlayerId();
    // Runs before the save game hears of the login, so the migration flag and the LoadFinished
    // connections are already in place. On a new device userId stays empty until that load ends,
    // so listeners of signInFinished may still find it empty.
    RestoreUserId();
    androidSaveGame.SetIsLoggedIn(true);
    isLoggedIn = true;
    signInFinished.Raise();
}

std::string AndroidSdk::GetDefaultUserId() {
    auto& preferences = services.Preferences();
    std::string id = preferences.GetString(std::string(UserIDKey));
    if (!id.empty()) return id;
    id = Engine::Storage::NewGuid();
    // Stored as soon as it is made, so the next guest start gets the same id.
    preferences.SetString(std::string(UserIDKey), id);
    return id;
}

void AndroidSdk::RestoreUserId() {
    auto& preferences = services.Preferences();
    // The order matters: an id already linked to this profile wins over a guest id, so a known
    // profile is not migrated again.
    if (std::string cached = preferences.GetString(gamesServiceUid); !cached.empty()) {
        userId = std::move(cached);
        Log::Info("----- Cached User Id Found For Games Service Profile");
        return;
    }
    if (std::string guest = preferences.GetString(std::string(UserIDKey)); !guest.empty()) {
        userId = std::move(guest);
        Log::Info("----- Cached User Id Found For Guest User, Migrating to games service ");
        migrationCompleted = androidSaveGame.LoadFinished().Connect([this] { OnMigrationCompleted(); });
        androidSaveGame.SetMigrateFromGuestToGamesService(true);
        return;
    }
    // A new device: the id comes from the cloud document, or is made, once the load ends.
    userId.clear();
    loadFinished = androidSaveGame.LoadFinished().Connect([this] { AndroidSaveGameOnLoadFinished(); });
}

void AndroidSdk::OnMigrationCompleted() {
    // A migration the cloud's failure held back links nothing: the guest stays a guest, and the
    // next start tries again.
    if (androidSaveGame.CloudUnavailable()) return;
    auto& preferences = services.Preferences();
    // Linking the id and then clearing the guest key completes the migration; the next start finds
    // the id under the profile.
    preferences.SetString(gamesServiceUid, userId);
    preferences.SetString(std::string(UserIDKey), "");
}

void AndroidSdk::AndroidSaveGameOnLoadFinished() {
    auto& preferences = services.Preferences();
    const auto& documentId = androidSaveGame.SaveGameData().userId;
    // A document without an id is treated like no document: a new id is made and passed to the
    // save game as well as the preferences.
    if (!documentId || documentId->empty()) {
        userId = Engine::Storage::NewGuid();
        androidSaveGame.UpdateUserId(userId);
        preferences.SetString(gamesServiceUid, userId);
        // Also the guest's id, so a start whose sign-in fails still finds this file.
        preferences.SetString(std::string(UserIDKey), userId);
        Log::Info("----- Generate New User Id For Games Service Profile");
        return;
    }
    Log::Info("----- User Id Found In Save File For Games Service Profile");
    userId = *documentId;
    // The local copy of every save is named after it, and the next start finds it even when
    // the cloud cannot be read then.
    androidSaveGame.UpdateUserId(userId);
    preferences.SetString(gamesServiceUid, userId);
}

void AndroidSdk::SignInManually() {
    Application::Current().Routines().Start(nullptr, ManualSignInAnswer(games.SignInManually()));
}

// Unlike the automatic attempt this one has no deadline; it polls each frame until the answer
// comes. A failure changes neither the user id nor the login state.
Routine AndroidSdk::ManualSignInAnswer(Engine::Core::Task<GamesServiceStatus> answer) {
    for (;;) {
        services.Update();
        if (answer.IsDone()) break;
        co_await NextFrame{};
    }
    if (answer.IsFaulted() || answer.Result() != GamesServiceStatus::Success) {
        Log::Info("ProcessManualAuthentication - User Is NOT Authenticated with the games service");
        co_return;
    }
    Log::Info("User Is Authenticated with the games service");
    gamesServiceUid = games.PlayerId();
    auto& preferences = services.Preferences();
    // The id in use is kept and stored under the profile, where RestoreUserId looks first at the
    // next start.
    preferences.SetString(gamesServiceUid, userId);
    preferences.SetString(std::string(UserIDKey), "");
    androidSaveGame.SetIsLoggedIn(true);
    isLoggedIn = true;
    // Raised last, so listeners see the linked id and isLoggedIn already set.
    manualSignIn.Raise();
}

}  // namespace Game::Platform::Android
