/*
 * Shows the processing time of a station's seat 0 and offers its next level. LoadData fetches the
 * upgrade table and the next offer, then Refresh draws the button, time and counter from them.
 * Afterwards a time change fetches the following offer, and bank transactions decide again whether
 * the current one can be paid. These paths share nextUpgradeLevel, reachedMaxLevel and havePoints,
 * so the offer must be current before the button is drawn. The time event connects only when data
 * is set, so a station has to be loaded before RegisterEvents.
 */
#include "Game/Station/UI/StationTimeUpgradeUI.h"

#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core/Utils/NumberFormat.h"

namespace Game::Station::UI {

StationTimeUpgradeUI::StationTimeUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent,
                                           Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    if (parent) bank = parent->Resolve<Abstraction::IBank>();
}

void StationTimeUpgradeUI::FindUiReferences() {
    title = Required<Engine::UI::TextElement>("title");
    timeText = Required<Engine::UI::TextElement>("time_text");
    radialCounter = Required<Core::UI::RadialProgressBar::RadialCounter>("radial_counter");
    upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(parent, Required("upgrade_button"));
    upgradeButton->Initialize();
}

void StationTimeUpgradeUI::SetupButtons() {
    upgradeButton->ButtonClicked().Subscribe([this] { OnClick(); });
    // Taps on the disabled button attempt the purchase as well; OnClick itself checks only the
    // menu, the station and the maximum level.
    upgradeButton->ButtonClickedDisabled().Subscribe([this] { OnClick(); });
}

void StationTimeUpgradeUI::OnClick() {
    // The result is not used: the panel updates from ProcessingTimeChanged.
    if (parent && parent->IsActive() && data && !reachedMaxLevel) StationOffers::Buy(nextUpgradeLevel);
}

void StationTimeUpgradeUI::RegisterEvents() {
    if (data)
        timeChanged = data->ProcessingTimeChanged().Connect([this](float, int32_t) {
            if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Upgrade);
            // The event's time lacks the station's reduction: show the one Refresh shows.
            ShowTime(data->GetProcessingTime(0, true));
            // The offer just bought is stale now, so the next one is fetched before RefreshButton
            // draws from it.
            reachedMaxLevel = !StationOffers::Next(*data, OfferKind::ProcessingTime, 0, nextUpgradeLevel);
            if (reachedMaxLevel)
                upgradeButton->ReachedMaxLevel(true);
            else
                RefreshButton();
        });
    if (bank)
        bankEvent = bank->TransactionPerformed().Connect(
            [this](const Abstraction::BankTransaction& t, uint64_t balance) { OnTransaction(t, balance); });
}

void StationTimeUpgradeUI::ClearEvents() {
    timeChanged.Disconnect();
    bankEvent.Disconnect();
}

void StationTimeUpgradeUI::LoadData(State::StudentStationStateBase* state) {
    UiElementBase::LoadData(state);
    timeUpgradeTable = state ? state->GetProcessingTimeUpgrade(0) : nullptr;
    reachedMaxLevel = !state || !StationOffers::Next(*state, OfferKind::ProcessingTime, 0, nextUpgradeLevel);
    Refresh();
}

bool StationTimeUpgradeUI::Refresh() {
    if (!data) return false;
    RefreshButton();
    ShowTime(data->GetProcessingTime(0, true));
    upgradeButton->ReachedMaxLevel(reachedMaxLevel);
    return true;
}

// Tests the point gate before the price and keeps the answer in havePoints, which tells
// OnTransaction which resource to watch. Without a bank the gate counts as passed, but haveMoney
// is false, so the price stands on a disabled button.
void StationTimeUpgradeUI::RefreshButton() {
    if (reachedMaxLevel) return;
    havePoints = !bank || StationOffers::HasPoints(*bank, nextUpgradeLevel);
    if (!havePoints) {
        upgradeButton->LoadData(nextUpgradeLevel.pointResource);
        upgradeButton->SetValue(nextUpgradeLevel.pointRequirement, "N1");
        upgradeButton->SetEnabled(false);
        return;
    }
    upgradeButton->LoadData(nextUpgradeLevel.resource);
    upgradeButton->SetValue(nextUpgradeLevel.price, "N1");
    haveMoney = bank && bank->GetResource(nextUpgradeLevel.resource) >= nextUpgradeLevel.price;
    upgradeButton->SetEnabled(haveMoney);
}

void StationTimeUpgradeUI::ShowTime(float time) {
    const int32_t level = data->GetProcessingTimeUpgradeLevel(0);
    const int32_t maxLevel = timeUpgradeTable ? timeUpgradeTable->GetMaxUpgradeLevel() : 1;
    // Levels count from 1, so level 3 of 5 gives 2 / 4 * 100 = 50 and level 5 gives 100. A maximum
    // of 1 would divide by zero, hence the fixed 0.
    radialCounter->SetProgress(level <= 1 || maxLevel <= 1
                                   ? 0.f
                                   : static_cast<float>(level - 1) / static_cast<float>(maxLevel - 1) * 100.f);
    timeText->SetText(Core::Utils::NumberFormat::Format(time, "N1") + "s");
}

void StationTimeUpgradeUI::OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance) {
    if (reachedMaxLevel) return;
    if (!havePoints) {
        // Only the point credit can lift the gate.
        if (transaction.Resource() == nextUpgradeLevel.pointResource) RefreshButton();
        return;
    }
    // Price credits ignored while the gate was closed are not lost: RefreshButton reads the
    // balance itself once the points suffice.
    if (transaction.Resource() == nextUpgradeLevel.resource) haveMoney = upgradeButton->ValidateBalance(newBalance);
}

}  // namespace Game::Station::UI
