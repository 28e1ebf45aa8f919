/*
 * Chooses the sign's look once the site hands over its station state, then keeps it in step with
 * the bank. Level 1 of the state's seat unlock table supplies the price. Two flags, havePoints and
 * haveGold, hold the last answer, so a bank event redraws only when an answer changes. While
 * havePoints is false, the cost is not tracked and taps do nothing.
 */
#include "Game/Station/Visuals/StationConstructionSign.h"

#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::Visuals {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Core::Utils::StringUtils;

void StationConstructionSign::OnCreated() {
    // A tap on the sign's picture (a click listener beside it) buys the room.
    if (auto* listener = GetComponent<Core::Clickable::ClickListener>())
        tapped = listener->OnClick().Connect([this] { Click(); });
    // Without a site the sign stays as authored, and Click tests for the site again before using
    // it.
    if (!underConstruction) return;
    siteInitialized = underConstruction->Initialized().Connect(
        [this](Abstraction::Station::IStudentStationState* state) { OnSiteInitialized(state); });
}

void StationConstructionSign::OnDestroyed() {
    tapped.Disconnect();
    Drop();
}

// Shared by the station's unlock and OnDestroyed. The tap connection is not dropped here, so only
// destruction ends it.
void StationConstructionSign::Drop() {
    siteInitialized.Disconnect();
    subscriptions.Clear();
}

void StationConstructionSign::OnSiteInitialized(Abstraction::Station::IStudentStationState* state) {
    stationState = state;
    auto* base = dynamic_cast<State::StudentStationStateBase*>(state);
    auto* table = base ? base->SeatUnlockTable() : nullptr;
    // With a state of another class or no level 1 entry, nothing is followed and havePoints keeps
    // its initial true, so a tap still reaches the site.
    if (!table || !table->TryGetLevelData(1, levelData)) return;
    bank = Resolve<Abstraction::IBank>();
    // A second initialization replaces the earlier subscriptions; otherwise each bank event would
    // be handled twice.
    subscriptions.Clear();
    if (bank) {
        subscriptions += bank->TransactionPerformed().Connect(
            [this](const BankTransaction& t, uint64_t balance) { OnTransaction(t, balance); });
        subscriptions += bank->DataLoaded().Connect([this] { OnDataLoaded(); });
    }
    // Unlocked: nothing left to show or follow (the site hides itself with the sign).
    subscriptions += state->StationUnlocked().Connect([this](Abstraction::Station::IStudentStationState*) { Drop(); });

    // Points come before cost: with 50 required and 30 owned, the sign shows 50 in red and stops
    // here. ShowCost takes over when a bank event finds at least 50.
    if (levelData.pointRequirement != 0 && Balance(levelData.PointResource) < levelData.pointRequirement) {
        havePoints = false;
        SetIcon(levelData.PointResource);
        if (text) text->SetText(StringUtils::FormatCurrency(levelData.pointRequirement, "N2"));
        SetColor(false);
        return;
    }
    if (levelData.cost != 0) {
        if (text) text->SetAlignment(Engine::UI::TextAlign::Center);
        if (iconRenderer) iconRenderer->SetEnabled(true);
        ShowCost();
        return;
    }
    if (iconRenderer) iconRenderer->SetEnabled(false);
    SetColor(true);
    if (text) {
        text->SetText(" FREE");
        text->SetAlignment(Engine::UI::TextAlign::Left);
    }
}

void StationConstructionSign::ShowCost() {
    haveGold = Balance(levelData.CostResource) >= levelData.cost;
    if (text) text->SetText(StringUtils::FormatCurrency(levelData.cost, "N2"));
    SetColor(haveGold);
    SetIcon(levelData.CostResource);
}

void StationConstructionSign::OnTransaction(const BankTransaction& t, uint64_t newBalance) {
    if (!havePoints) {
        if (t.Resource() != levelData.PointResource) return;
        havePoints = newBalance >= levelData.pointRequirement;
        if (havePoints) ShowCost();
        return;
    }
    if (t.Resource() != levelData.CostResource) return;
    // Only crossing the price recolours. At a cost of 100, a credit from 80 to 120 sets the
    // default colour, a further credit to 150 changes nothing, and a charge down to 90 turns it
    // red. A balance of exactly 100 counts as enough.
    if (t.Type() == BankTransactionType::Credit && !haveGold) {
        haveGold = newBalance >= levelData.cost;
        if (haveGold) SetColor(true);
    } else if (t.Type() == BankTransactionType::Charge && haveGold) {
        haveGold = newBalance >= levelData.cost;
        if (!haveGold) SetColor(false);
    }
}

// This event carries no amounts, so the balances are read from the bank again.
void StationConstructionSign::OnDataLoaded() {
    if (!havePoints) {
        if (Balance(levelData.PointResource) >= levelData.pointRequirement) {
            havePoints = true;
            ShowCost();
        }
    } else if (!haveGold && Balance(levelData.CostResource) >= levelData.cost) {
        haveGold = true;
        SetColor(true);
    }
}

void StationConstructionSign::Click() {
    // haveGold is not tested, so a tap on a red price still reaches TryUnlock.
    if (underConstruction && havePoints) underConstruction->TryUnlock();
}

void StationConstructionSign::SetColor(bool affordable) {
    if (text) text->SetColor(affordable ? defaultTextColor : redTextColor);
}

void StationConstructionSign::SetIcon(Abstraction::IResource* resource) {
    if (iconRenderer && resource) iconRenderer->SetSprite(resource->Icon());
}

// A missing bank or resource counts as a balance of 0, so callers need no null test.
uint64_t StationConstructionSign::Balance(Abstraction::IResource* resource) const {
    return bank && resource ? bank->GetResource(resource) : 0;
}

}  // namespace Game::Station::Visuals
