#pragma once
// The event-end reminder: while a time-limited event is on, each loss of focus (re)schedules
// a reminder at the event's end and each return cancels it. The event's start asks for
// opt-in, once.
#include "Engine/Core/Event.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/ITimeLimitedEventsManager.h"
#include "Game/Notifications/NotificationHandlerBase.h"

namespace Game::Notifications {

class TimeLimitedEventsNotificationHandler final : public NotificationHandlerBase {
public:
    using NotificationHandlerBase::NotificationHandlerBase;
    std::string_view RequestOptInId() const override { return "TimeLimitedEventsNotificationOptIn"; }

protected:
    void InitializeInternal(Framework::Abstraction::ISceneControls& controls) override;
    void ClearInternal() override {
        stateChanged.Disconnect();
        focusChanged.Disconnect();
    }

private:
    // True while the event is on; false for the other known states; out of range otherwise.
    bool OnGoing() const;
    void OnStateChanged();
    void OnFocusChanged(bool hasFocus);

    Abstraction::ITimeLimitedEventsManager* events = nullptr;
    Engine::Core::Connection stateChanged;
    Engine::Core::Connection focusChanged;
};

}  // namespace Game::Notifications
