/*
 * Presents a classroom's booster and sells it. ShowScreen stores the classroom and its booster,
 * then Refresh picks between the bought view and the priced button and keeps the offer behind that
 * price. OnBuy spends exactly this stored offer and refreshes again on success. Bank transactions
 * in the meantime only re-evaluate whether the button is affordable.
 */
#include "Game/Station/UI/UnlockBoosterDialog.h"

#include <fmt/format.h>

#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/UI/SameResource.h"

namespace Game::Station::UI {

using Framework::Abstraction::UiSfxEnum;
using Framework::Core::UI::Documents::UiExtensions;

void UnlockBoosterDialog::OnCreated() {
    MenuComponent::OnCreated();
    bank = Resolve<Abstraction::IBank>();
}

void UnlockBoosterDialog::SetScreenElements() {
    // Looked up with Q instead of Required because a layout may lack it; RegisterButtonCallbacks
    // checks for null.
    closeButton = Root()->Q("close_button");
    buyButton = std::make_unique<Core::UI::Buttons::BuyButton>(this, Required("buy_button"));
    buyButton->Initialize();
    boosterBg = Required("booster_bg");
    boosterIcon = Required("booster_icon", boosterBg);
    boosterActiveText = Required<Engine::UI::TextElement>("active_text");
    titleLabel = Required<Engine::UI::TextElement>("booster_title_text");
    bonusLabel = Required<Engine::UI::TextElement>("bonus_text");
    successRateLabel = Required<Engine::UI::TextElement>("success_rate_text");
    successRateTitleLabel = Required<Engine::UI::TextElement>("success_rate_title_text");
}

void UnlockBoosterDialog::RegisterButtonCallbacks() {
    buyClick = buyButton->ButtonClicked().Connect([this] { OnBuy(); });
    if (closeButton)
        closeButton->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
            HideScreen("CloseButton");
            PlaySfx(UiSfxEnum::Click);
        });
}

void UnlockBoosterDialog::ShowScreen(State::ClassroomState& state, const std::string& source) {
    classroomState = &state;
    // Leaves before the base ShowScreen, so the dialog does not open.
    if (!state.FullData()) return;
    booster = state.FullData()->StationBooster();
    // Fills the elements before the base class shows the screen.
    Refresh();
    MenuComponent::ShowScreen(source);
}

void UnlockBoosterDialog::Refresh() {
    const bool active = classroomState && classroomState->IsBoosterUnlocked();
    boosterBg->SetEnabled(active);
    UiExtensions::SetVisible(buyButton->Root(), !active);
    UiExtensions::SetVisible(boosterActiveText, active);
    // Reset first, so no offer from an earlier classroom survives when the booster is active or
    // nothing is on sale.
    offer = {};
    if (!active && classroomState && StationOffers::Next(*classroomState, OfferKind::Booster, 0, offer)) {
        buyButton->LoadData(offer.resource);
        buyButton->SetValue(offer.price, "N0");
        // An exact balance is enough: 500 held against a price of 500 enables the button.
        haveMoney = bank && bank->GetResource(offer.resource) >= offer.price;
        buyButton->SetEnabled(haveMoney);
    }
    if (!booster) return;
    titleLabel->SetText(booster->Name());
    // The whole percent of the data, not the multiplier's float times 100 (which reads 15.000001).
    bonusLabel->SetText(fmt::format(fmt::runtime(BonusLabelFormat), booster->RewardBonusPercent()));
    successRateTitleLabel->SetText(std::string(SuccessRateTitle));
    successRateLabel->SetText(fmt::format(fmt::runtime(SuccessRateLabelFormat), booster->ExamSuccessRateBonus()));
    boosterIcon->Style().SetBackgroundImage(booster->Icon());
}

void UnlockBoosterDialog::OnBuy() {
    // A refused purchase leaves the dialog as it was, without the sound.
    if (!classroomState || !StationOffers::Buy(offer)) return;
    PlaySfx(UiSfxEnum::BoosterUnlock);
    Refresh();
}

void UnlockBoosterDialog::RegisterEventsInternal() {
    // Keeps a single subscription when called repeatedly; ClearEventsInternal allows a new one.
    if (!bank || transactions.Connected()) return;
    transactions = bank->TransactionPerformed().Connect([this](const Abstraction::BankTransaction& t, uint64_t balance) {
        // Uses the balance passed with the event, and ignores transactions in other resources.
        if (booster && SameResource(t.Resource(), booster->CostResource())) haveMoney = buyButton->ValidateBalance(balance);
    });
}

void UnlockBoosterDialog::ClearEventsInternal() { transactions.Disconnect(); }

}  // namespace Game::Station::UI
