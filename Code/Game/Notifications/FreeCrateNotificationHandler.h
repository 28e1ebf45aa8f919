#pragma once
// The free-crate reminder: when the first crate of the day is opened, a reminder for 24 hours
// later (moved there when one is still scheduled). Until the player was asked, that first
// crate asks for opt-in instead, and a confirm sends the reminder.
#include "Engine/Core/Event.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Notifications/NotificationHandlerBase.h"

namespace Game::Notifications {

class FreeCrateNotificationHandler final : public NotificationHandlerBase {
public:
    using NotificationHandlerBase::NotificationHandlerBase;
    std::string_view RequestOptInId() const override { return "FreeCrateNotificationOptIn"; }
    static constexpr double ReminderHours = 24;

protected:
    void InitializeInternal(Framework::Abstraction::ISceneControls& controls) override;
    void ClearInternal() override { deliverCrate.Disconnect(); }

private:
    void OnDeliverCrate();

    Abstraction::IFreeCrateManager* freeCrates = nullptr;
    Engine::Core::Connection deliverCrate;
};

}  // namespace Game::Notifications
