/*
 * Turns a crate delivery into a reminder. Setup subscribes to the crate manager's event, and each
 * delivery then passes the count test, the opt-in question and the status switch in that order.
 */
#include "Game/Notifications/FreeCrateNotificationHandler.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IStoreManager.h"

namespace Game::Notifications {

void FreeCrateNotificationHandler::InitializeInternal(Framework::Abstraction::ISceneControls& controls) {
    auto* store = controls.Resolve<Abstraction::IStoreManager>();
    freeCrates = store ? store->FreeCrateManager() : nullptr;
    if (!freeCrates) {
        Engine::Core::Log::Warning("Free-crate reminder: the scene has no free crates; it is never scheduled");
        return;
    }
    deliverCrate = freeCrates->DeliverCrate().Connect([this] { OnDeliverCrate(); });
}

void FreeCrateNotificationHandler::OnDeliverCrate() {
    if (!notificationManager || freeCrates->CratesOpened() != 1) return;
    // Fixed before the opt-in question and captured by value: a crate opened at 10:00 and
    // confirmed at 10:05 still gives a reminder for 10:00 the next day.
    const auto fireTime = LocalNow().AddHours(ReminderHours);
    // Once the question has been asked, later first crates go on to the status switch even while
    // notifications are off.
    if (!NotificationsEnabled() && !RequestedOptIn()) {
        RequestOptIn([this, fireTime] { notificationManager->Notify(data, fireTime); });
        return;
    }
    switch (const auto status = Status()) {
        case NotificationStatus::Scheduled:
            notificationManager->UpdateNotification(data, fireTime);
            return;
        case NotificationStatus::Unknown:
        case NotificationStatus::Delivered:
        case NotificationStatus::Unavailable:
            notificationManager->Notify(data, fireTime);
            return;
        default:
            StatusOutOfRange(status);
    }
}

}  // namespace Game::Notifications
