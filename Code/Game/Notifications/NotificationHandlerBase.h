#pragma once
// The rules of one reminder: when it is scheduled, moved or cancelled. Set up in the scene
// (the provider's handler list), initialised once with the back end when the provider first
// runs and cleared when it is destroyed. Each handler asks the player for opt-in at most once
// ever: its preference remembers that it asked.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Framework/Abstraction/ISceneControls.h"
#include "Game/Abstraction/INotificationData.h"
#include "Game/Abstraction/INotificationManager.h"
#include "Game/Notifications/NotificationStatus.h"

namespace Game::Notifications {

class NotificationHandlerBase {
public:
    explicit NotificationHandlerBase(Abstraction::INotificationData* data) : data(data) {}
    virtual ~NotificationHandlerBase() = default;
    NotificationHandlerBase(const NotificationHandlerBase&) = delete;
    NotificationHandlerBase& operator=(const NotificationHandlerBase&) = delete;

    // Once; later calls do nothing.
    void Initialize(Abstraction::INotificationManager* manager, Framework::Abstraction::ISceneControls& controls);
    // Drops its subscriptions, its pending opt-in callback and the back end.
    void Clear();

    // The device's status of the notification with the data's id.
    NotificationStatus Status() const;
    bool RequestedOptIn() const { return requestedOptIn; }
    bool IsInitialized() const { return initialized; }
    Abstraction::INotificationData* Data() const { return data; }
    virtual std::string_view RequestOptInId() const = 0;

protected:
    virtual void InitializeInternal(Framework::Abstraction::ISceneControls& controls) = 0;
    virtual void ClearInternal() = 0;

    // Remembers that it asked, then asks the back end; the callback, if any, runs only while
    // this handler is initialised.
    void RequestOptIn(std::function<void()> callback);
    // The focus rule of the reminders that stand for time away: a loss of focus sends it for
    // fireTime (one still scheduled is moved: updated, or with moveBySending sent again, which
    // replaces it), a return cancels a scheduled one; one shown, or no status, is left alone.
    void FollowFocus(bool hasFocus, Engine::Core::DateTime fireTime, bool moveBySending);
    bool NotificationsEnabled() const { return notificationManager && notificationManager->NotificationsEnabled(); }
    static Engine::Core::DateTime LocalNow();
    // A status outside the device's four values.
    [[noreturn]] static void StatusOutOfRange(NotificationStatus status);

    Abstraction::INotificationData* data;
    Abstraction::INotificationManager* notificationManager = nullptr;

private:
    bool initialized = false;
    bool requestedOptIn = false;
    // Alive while initialised; the callbacks handed to the process-wide back end hold it weakly.
    std::shared_ptr<int> alive;
};

}  // namespace Game::Notifications
