#pragma once
// Local notifications: channels, schedule, cancel and update, the user's opt-in and the system
// permission, the notification that opened the application.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Game/Abstraction/NotificationChannel.h"
#include "Game/Abstraction/NotificationInfo.h"

namespace Game::Abstraction {

class INotificationData;

class INotificationManager {
public:
    static constexpr std::string_view TypeName = "INotificationManager";
    // The key of the user's notification opt-in in the preferences.
    static constexpr std::string_view NotificationOptIn = "NOTIFICATION_OPT_IN";
    virtual ~INotificationManager() = default;
    // The notification template to ask about.
    virtual Engine::Core::Event<INotificationData*>& OpenNotificationDialog() = 0;
    virtual void Initialize(std::span<const NotificationChannel> channels) = 0;
    virtual void Notify(INotificationData* data, Engine::Core::DateTime fireTime) = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void UpdateNotification(INotificationData* data, Engine::Core::DateTime fireTime) = 0;
    virtual void SetUserOptIn(bool optIn) = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual void RequestOptIn(INotificationData* data, std::function<void()> callback) = 0;
    virtual bool TryGetLastNotificationData(NotificationInfo& info) = 0;
    virtual bool Initialized() const = 0;
    virtual bool NotificationsEnabled() const = 0;
};

}  // namespace Game::Abstraction
