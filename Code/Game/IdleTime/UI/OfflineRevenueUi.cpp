/*
 * Fills the reward panel with figures from the idle-time service and passes its two button clicks
 * on as events for the owning menu. FindUiReferences has to run before SetupButtons, which
 * connects what it found. Labels, buttons and the service may each be absent, and the parts that
 * depend on them are then skipped.
 */
#include "Game/IdleTime/UI/OfflineRevenueUi.h"

#include <fmt/format.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Core/Utils/NumberFormat.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::IdleTime::UI {

using Game::Core::Utils::StringUtils;

namespace {
std::string Reward(uint64_t value) {
    return "+" + StringUtils::FormatCurrency(value, "N2");
}
// Below 10 with a leading zero, else the grouped whole number.
std::string TimePart(uint32_t value) {
    return value < 10 ? fmt::format("0{}", value) : Game::Core::Utils::NumberFormat::Format(value, "N0");
}
}  // namespace

OfflineRevenueUi::OfflineRevenueUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root)
    : UiElementBase(owner, root) {
    // Without an owner there is no service, so Refresh leaves the label texts alone.
    if (owner) idleTimeManager = owner->Resolve<Abstraction::IIdleTimeManager>();
}

void OfflineRevenueUi::FindUiReferences() {
    timerLabel = root->Q<Engine::UI::TextElement>("timer_text");
    maxTimeLabel = root->Q<Engine::UI::TextElement>("max_time_text");
    regularRewardLabel = root->Q<Engine::UI::TextElement>("regular_reward_text");
    bonusRewardLabel = root->Q<Engine::UI::TextElement>("bonus_reward_text");
    piggyBankValueLabel = root->Q<Engine::UI::TextElement>("piggy_bank_text");
    okayButton = root->Q<Engine::UI::Button>("okay_button");
    // The ad button is a nested part with its own setup; when the layout lacks its element,
    // watchAdButton stays null, which the later checks allow for.
    if (Engine::UI::Element* adRoot = root->Q("watch_ad_button")) {
        watchAdButton = std::make_unique<Core::UI::Buttons::WatchAdButton>(parent, adRoot);
        watchAdButton->Initialize();
    }
}

void OfflineRevenueUi::SetupButtons() {
    if (watchAdButton && idleTimeManager) {
        Abstraction::IIdleTimeManager* idle = idleTimeManager;
        // The condition captures the service pointer rather than this panel, and asks about the
        // reward each time it is called.
        watchAdButton->EnableAutoMode(idle->RewardAd(), [idle] { return idle->RewardAvailable(); });
    }
    if (okayButton)
        okayClick = okayButton->Clicked().Connect([this] {
            onClickOkay.Raise();
            if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
        });
    if (watchAdButton) watchAdButton->ButtonClicked().Subscribe([this] { onClickWatchAd.Raise(); });
}

void OfflineRevenueUi::RegisterEvents() {
    if (watchAdButton) watchAdButton->RegisterEvents();
}

void OfflineRevenueUi::ClearEvents() {
    if (watchAdButton) watchAdButton->ClearEvents();
}

std::string OfflineRevenueUi::FormatIdleTime(uint32_t minutes) {
    // 1530 minutes give 1530 / 1440 = 1 day, 25 % 24 = 1 hour and 30 minutes, so "01d 01h 30m".
    const uint32_t days = minutes / (24 * 60), hours = minutes / 60 % 24, rest = minutes % 60;
    return fmt::format("{:02}d {:02}h {:02}m", days, hours, rest);
}

std::string OfflineRevenueUi::FormatMaxIdleTime(uint32_t minutes) {
    // Hours are not split into days here: 1530 minutes give 25 hours and 30 minutes, so "25:30
    // hours".
    const uint32_t hours = minutes < 60 ? 0 : minutes / 60;
    return TimePart(hours) + ":" + TimePart(minutes % 60) + " hours";
}

// Separate from Refresh so that the menu can update the cap alone after a purchase.
void OfflineRevenueUi::UpdateMaxIdleTime() {
    if (maxTimeLabel && idleTimeManager) maxTimeLabel->SetText(FormatMaxIdleTime(idleTimeManager->MaxIdleTime()));
}

void OfflineRevenueUi::Refresh() {
    if (idleTimeManager) {
        if (timerLabel) timerLabel->SetText(FormatIdleTime(idleTimeManager->CurrentIdleTimeMinutes()));
        UpdateMaxIdleTime();
        if (regularRewardLabel) regularRewardLabel->SetText(Reward(idleTimeManager->IdleGold()));
        if (bonusRewardLabel) bonusRewardLabel->SetText(Reward(idleTimeManager->IdleGoldBonus()));
        if (piggyBankValueLabel) piggyBankValueLabel->SetText(Reward(idleTimeManager->IdleDoggyBankGems()));
    }
    // Outside the service check, because the ad button is refreshed even when there are no figures
    // to show.
    if (watchAdButton) watchAdButton->Refresh();
}

}  // namespace Game::IdleTime::UI
