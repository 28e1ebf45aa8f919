#pragma once
// The back end of systems without a notification service (notification-service.json says
// "none"): every operation does nothing, no notification ever opened the game, and neither
// flag is ever set.
#include "Game/Abstraction/INotificationManager.h"

namespace Game::Notifications {

class MockNotificationManager final : public Abstraction::INotificationManager {
public:
    Engine::Core::Event<Abstraction::INotificationData*>& OpenNotificationDialog() override { return dialog; }
    void Initialize(std::span<const Abstraction::NotificationChannel>) override {}
    void Notify(Abstraction::INotificationData*, Engine::Core::DateTime) override {}
    void CancelNotification(int32_t) override {}
    void UpdateNotification(Abstraction::INotificationData*, Engine::Core::DateTime) override {}
    void SetUserOptIn(bool) override {}
    void RequestNotificationPermission() override {}
    void RequestOptIn(Abstraction::INotificationData*, std::function<void()>) override {}
    bool TryGetLastNotificationData(Abstraction::NotificationInfo&) override { return false; }
    bool Initialized() const override { return false; }
    bool NotificationsEnabled() const override { return false; }

private:
    Engine::Core::Event<Abstraction::INotificationData*> dialog;
};

}  // namespace Game::Notifications
