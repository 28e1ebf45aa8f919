#pragma once
// The reward panel of the offline earnings dialog: how long the player was away ("00d 01h 30m"),
// the cap of counted time ("02:30 hours"), the regular and the doubled reward and the doggy-bank
// gems, an okay button and a watch-ad button that follows the idle-time service's ad while a
// reward is available.
//
// Layout elements: "timer_text", "max_time_text", "regular_reward_text", "bonus_reward_text",
// "piggy_bank_text", "okay_button", "watch_ad_button" (a watch-ad button's layout).
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IIdleTimeManager;
}

namespace Game::IdleTime::UI {

class OfflineRevenueUi : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    // Resolves the idle-time service through the owning screen.
    OfflineRevenueUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void Refresh();
    void UpdateMaxIdleTime();

    // "{0}d {1}h {2}m", two digits each.
    static std::string FormatIdleTime(uint32_t minutes);
    // Hours and minutes, two digits each below 10, then " hours" ("00:45 hours", "12:00 hours").
    static std::string FormatMaxIdleTime(uint32_t minutes);

    Engine::Core::Event<>& OnClickOkay() { return onClickOkay; }
    Engine::Core::Event<>& OnClickWatchAd() { return onClickWatchAd; }
    Core::UI::Buttons::WatchAdButton* GetWatchAdButton() const { return watchAdButton.get(); }
    Engine::UI::Button* OkayButton() const { return okayButton; }
    Engine::UI::TextElement* TimerLabel() const { return timerLabel; }
    Engine::UI::TextElement* MaxTimeLabel() const { return maxTimeLabel; }
    Engine::UI::TextElement* RegularRewardLabel() const { return regularRewardLabel; }
    Engine::UI::TextElement* BonusRewardLabel() const { return bonusRewardLabel; }
    Engine::UI::TextElement* PiggyBankValueLabel() const { return piggyBankValueLabel; }

private:
    Engine::UI::TextElement* timerLabel = nullptr;
    Engine::UI::TextElement* maxTimeLabel = nullptr;
    Engine::UI::TextElement* regularRewardLabel = nullptr;
    Engine::UI::TextElement* bonusRewardLabel = nullptr;
    Engine::UI::TextElement* piggyBankValueLabel = nullptr;
    Engine::UI::Button* okayButton = nullptr;
    std::unique_ptr<Core::UI::Buttons::WatchAdButton> watchAdButton;
    Engine::Core::Event<> onClickOkay, onClickWatchAd;
    Abstraction::IIdleTimeManager* idleTimeManager = nullptr;
    Engine::Core::Connection okayClick;  // a part may go before its element
};

}  // namespace Game::IdleTime::UI
