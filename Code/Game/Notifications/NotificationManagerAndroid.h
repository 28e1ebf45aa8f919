#pragma once
// The back end over the device's local-notification service (the machine's stand-in, see
// Engine/Platform/LocalNotifications.h): channels, sending, replacing with intent data,
// cancelling, the player's opt-in (kept in the preferences) and the system permission, which
// is asked for only on systems whose description reads an API level above 32.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Abstraction/INotificationManager.h"
#include "Game/Abstraction/NotificationModel.h"
#include "Game/Notifications/NotificationStatus.h"

namespace Game::Notifications {

class NotificationManagerAndroid final : public Abstraction::INotificationManager, public INotificationStatusSource {
public:
    static constexpr std::string_view PermissionString = "android.permission.POST_NOTIFICATIONS";

    NotificationManagerAndroid(Engine::Platform::LocalNotifications& device, Engine::Storage::Preferences& preferences);

    Engine::Core::Event<Abstraction::INotificationData*>& OpenNotificationDialog() override { return dialog; }
    void Initialize(std::span<const Abstraction::NotificationChannel> channels) override;
    void Notify(Abstraction::INotificationData* data, Engine::Core::DateTime fireTime) override;
    void CancelNotification(int32_t id) override;
    void UpdateNotification(Abstraction::INotificationData* data, Engine::Core::DateTime fireTime) override;
    void SetUserOptIn(bool optIn) override;
    void RequestNotificationPermission() override;
    void RequestOptIn(Abstraction::INotificationData* data, std::function<void()> callback) override;
    bool TryGetLastNotificationData(Abstraction::NotificationInfo& info) override;
    bool Initialized() const override { return initialized; }
    bool NotificationsEnabled() const override { return notificationsEnabled; }
    NotificationStatus GetNotificationStatus(int32_t id) const override;

    bool NeedToRequestPermission() const { return needToRequestPermission; }
    bool HasOptInCallback() const { return static_cast<bool>(optInCallback); }

    // The API level in a system description: the first two characters after its first hyphen
    // as a number; 0 when there are none or they are not one.
    static int32_t ApiLevel(std::string_view description);
    static std::string_view ChannelId(Abstraction::NotificationChannel channel);

private:
    void Send(const Abstraction::NotificationModel& model);

    Engine::Platform::LocalNotifications& device;
    Engine::Storage::Preferences& preferences;
    bool initialized = false;
    bool notificationsEnabled = false;
    bool needToRequestPermission = false;
    std::function<void()> optInCallback;
    Engine::Core::Event<Abstraction::INotificationData*> dialog;
};

}  // namespace Game::Notifications
