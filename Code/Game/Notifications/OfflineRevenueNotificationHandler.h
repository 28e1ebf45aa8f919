#pragma once
// The idle-time reminder: scheduled when the game loses focus for when the idle time is full
// (the cap's minutes later), moved on each further loss, cancelled when the game has focus
// again. The first offline reward asks for opt-in, once.
#include <string>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Notifications/NotificationHandlerBase.h"

namespace Game::Notifications {

class OfflineRevenueNotificationHandler final : public NotificationHandlerBase {
public:
    using NotificationHandlerBase::NotificationHandlerBase;
    // The key as the shipped game has always written it.
    std::string_view RequestOptInId() const override { return "OfflineRevenueNotificationOpIn"; }

protected:
    void InitializeInternal(Framework::Abstraction::ISceneControls& controls) override;
    void ClearInternal() override {
        focusChanged.Disconnect();
        idleTimeChanged.Disconnect();
    }

private:
    void OnFocusChanged(bool hasFocus);
    void OnIdleTimeChanged();

    Abstraction::IIdleTimeManager* idleTime = nullptr;
    Engine::Core::Connection focusChanged;
    Engine::Core::Connection idleTimeChanged;
};

}  // namespace Game::Notifications
