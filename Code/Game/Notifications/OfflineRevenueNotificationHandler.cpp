/*
 * Ties the idle-time reminder to the game's focus changes and asks for opt-in at the first
 * idle-time change. InitializeInternal makes the connections that lead to the two callbacks, and
 * makes none if either manager is missing.
 */
#include "Game/Notifications/OfflineRevenueNotificationHandler.h"

#include "Engine/Core/Log.h"

namespace Game::Notifications {

void OfflineRevenueNotificationHandler::InitializeInternal(Framework::Abstraction::ISceneControls& controls) {
    idleTime = controls.Resolve<Abstraction::IIdleTimeManager>();
    auto* game = controls.Resolve<Abstraction::IGameManager>();
    if (!idleTime || !game) {
        Engine::Core::Log::Warning("Idle-time reminder: the scene has no {}; it is never scheduled",
                                   idleTime ? "game manager" : "offline earnings");
        return;
    }
    focusChanged = game->GameFocusChanged().Connect([this](bool hasFocus) { OnFocusChanged(hasFocus); });
    // Connected only while the player has neither been asked nor opted in.
    if (!RequestedOptIn() && !NotificationsEnabled())
        idleTimeChanged = idleTime->IdleTimeChanged().Connect([this](const std::string&) { OnIdleTimeChanged(); });
}

void OfflineRevenueNotificationHandler::OnIdleTimeChanged() {
    // Disconnecting first keeps further changes from asking again.
    idleTimeChanged.Disconnect();
    RequestOptIn(nullptr);
}

void OfflineRevenueNotificationHandler::OnFocusChanged(bool hasFocus) {
    if (!notificationManager) return;
    // With a cap of 120 minutes, losing focus at 14:00 gives a target of 16:00.
    FollowFocus(hasFocus, LocalNow().AddMinutes(static_cast<double>(idleTime->MaxIdleTime())), false);
}

}  // namespace Game::Notifications
