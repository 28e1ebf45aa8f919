/*
 * Carries the state and steps that the reminder handlers share. Initialize stores the back end and
 * the remembered opt-in before the derived setup runs, and Clear undoes the derived part before
 * dropping the back end. In between, handlers read the device's status and send, move or cancel
 * their notification by it.
 */
#include "Game/Notifications/NotificationHandlerBase.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Core/Application.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Notifications {

void NotificationHandlerBase::Initialize(Abstraction::INotificationManager* manager,
                                         Framework::Abstraction::ISceneControls& controls) {
    // Clear leaves this flag set, so a cleared handler cannot be initialised a second time.
    if (initialized) return;
    initialized = true;
    notificationManager = manager;
    alive = std::make_shared<int>(0);
    requestedOptIn = Platform::PlatformServices::Current().Preferences().GetInt(std::string(RequestOptInId()), 0) > 0;
    InitializeInternal(controls);
}

void NotificationHandlerBase::Clear() {
    ClearInternal();
    // Drops the only lasting reference to the token, so an opt-in callback that arrives later
    // finds it expired and does nothing.
    alive.reset();
    notificationManager = nullptr;
}

NotificationStatus NotificationHandlerBase::Status() const {
    // The cast yields null for a missing back end as well as for one that reports no status; both
    // read as Unavailable.
    const auto* source = dynamic_cast<const INotificationStatusSource*>(notificationManager);
    return source && data ? source->GetNotificationStatus(data->NotificationId()) : NotificationStatus::Unavailable;
}

void NotificationHandlerBase::RequestOptIn(std::function<void()> callback) {
    // The request is recorded before the back end is tested, so it counts as asked even when there
    // is none.
    requestedOptIn = true;
    Platform::PlatformServices::Current().Preferences().SetInt(std::string(RequestOptInId()), 1);
    if (!notificationManager) return;
    std::function<void()> guarded;
    if (callback)
        guarded = [token = std::weak_ptr<int>(alive), callback = std::move(callback)] {
            if (token.lock()) callback();
        };
    notificationManager->RequestOptIn(data, std::move(guarded));
}

void NotificationHandlerBase::FollowFocus(bool hasFocus, Engine::Core::DateTime fireTime, bool moveBySending) {
    // Status gives Unavailable when the back end or the data is missing, so the branches that use
    // those pointers need no null test of their own.
    switch (const auto status = Status()) {
        case NotificationStatus::Unknown:
            if (!hasFocus) notificationManager->Notify(data, fireTime);
            return;
        case NotificationStatus::Scheduled:
            if (hasFocus)
                notificationManager->CancelNotification(data->NotificationId());
            else if (moveBySending)
                notificationManager->Notify(data, fireTime);
            else
                notificationManager->UpdateNotification(data, fireTime);
            return;
        case NotificationStatus::Delivered:
        case NotificationStatus::Unavailable:
            return;
        default:
            StatusOutOfRange(status);
    }
}

Engine::Core::DateTime NotificationHandlerBase::LocalNow() {
    return Engine::Core::Application::Current().Clock().LocalNow();
}

void NotificationHandlerBase::StatusOutOfRange(NotificationStatus status) {
    throw std::out_of_range("NotificationStatus " + std::to_string(static_cast<int32_t>(status)) + " is out of range");
}

}  // namespace Game::Notifications
