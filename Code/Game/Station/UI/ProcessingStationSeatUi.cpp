/*
 * Turns a station's state and the bank's balances into what one seat row shows, and sends taps on
 * its button to StationOffers::Buy. LoadData caches the station, FetchUpgradeData picks the
 * offers, and Refresh lets EvaluateState choose the row state before it redraws. FindUiReferences
 * must run before SetupButtons and LoadData, which use the elements without testing them. LoadData
 * drops the event connections through Unload, so RegisterEvents has to be called after each load.
 * A purchase is not drawn by the click itself: the station's and the bank's events bring the row
 * up to date.
 */
#include "Game/Station/UI/ProcessingStationSeatUi.h"

#include <stdexcept>
#include <string>

#include "Engine/UI/ComputedStyle.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Core/Utils/NumberFormat.h"
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/State/ProcessingStationState.h"

namespace Game::Station::UI {

using Abstraction::BankTransactionType;
using Core::Utils::NumberFormat;
using Framework::Core::UI::Documents::UiExtensions;
using Engine::UI::TextElement;

ProcessingStationSeatUi::ProcessingStationSeatUi(Framework::Core::UI::Documents::MenuComponent* parent,
                                                 Engine::UI::Element* root, int32_t index)
    : UiElementBase(parent, root), index(index) {
    // Without a parent there is no bank: balances then read as 0 and haveEnoughAp stays false, so
    // the button is disabled.
    if (parent) bank = parent->Resolve<Abstraction::IBank>();
}

void ProcessingStationSeatUi::FindUiReferences() {
    timeEfficiencyLevelText = Required<TextElement>("level_text");
    queueCounterText = Required<TextElement>("queue_counter");
    seatProgressBar = Required<Engine::UI::ProgressBar>("progress");
    upgradeInfoContainer = Required("upgrade_info");
    titleText = Required<TextElement>("title");
    currentTimeEfficiencyText = Required<TextElement>("current_text");
    nextTimeEfficiencyText = Required<TextElement>("upgrade_text");
    queueIcon = Required("queue_icon");
    arrowImage = Required("arrow_image");
    mainIcon = Required("character_icon");
    plusIcon = Required("plus_icon");
    lockedText = Required<TextElement>("locked_text");
    // The button wrapper is built here because SetupButtons subscribes to it and each later redraw
    // goes through it.
    upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(parent, Required("upgrade_button"));
    upgradeButton->Initialize();
}

void ProcessingStationSeatUi::SetupButtons() {
    upgradeButton->ButtonClicked().Subscribe([this] { OnClickUpgrade(); });
    // A tap on the disabled button takes the same path, so OnClickUpgrade is reached whether or
    // not the offer can be paid.
    upgradeButton->ButtonClickedDisabled().Subscribe([this] { OnClickUpgrade(); });
}

void ProcessingStationSeatUi::Unload() {
    ClearEvents();
    stationState = nullptr;
    data = nullptr;
    queue = nullptr;
    seat = nullptr;
    timeUpgradeTable = nullptr;
    nextUpgradeData = {};
    seatLevel = {};
    // The row state itself is kept, so this flag is what makes the next load redraw a row that
    // lands in the same state again.
    isDirty = true;
}

void ProcessingStationSeatUi::LoadData(ProcessingStationState* loaded) {
    // Nothing of the previous station may stay if this one fails to load.
    Unload();
    // Both checks come before any member is set, so a throw leaves the row as Unload left it.
    if (!loaded || !loaded->FullData()) throw std::invalid_argument("no station state to load");
    const auto& tables = loaded->FullData()->ProcessingTimeUpgrades();
    // The index counts from 0 and the message from 1: with 3 tables, index 2 passes and index 3
    // fails as seat 4.
    if (index < 0 || static_cast<size_t>(index) >= tables.size())
        throw std::out_of_range("the station has " + std::to_string(tables.size()) +
                                " processing-time tables, none for seat " + std::to_string(index + 1));
    stationState = loaded;
    data = loaded;
    queue = loaded->StudentQueue();
    seat = loaded->Seat(index);
    // Clears the bar of the previous station's student, since UpdateProgress does not touch it for
    // a locked seat or without a seat object.
    seatProgressBar->SetValue(0);
    // The offers and atMaxLevel must be fetched first, as EvaluateState reads them inside Refresh.
    FetchUpgradeData();
    Refresh();
}

void ProcessingStationSeatUi::FetchUpgradeData() {
    timeUpgradeTable = &stationState->FullData()->ProcessingTimeUpgrades()[static_cast<size_t>(index)];
    // Reaching the last level counts as the maximum: with a maximum of 5, level 4 still fetches an
    // offer and level 5 does not.
    atMaxLevel = stationState->GetProcessingTimeUpgradeLevel(index) >= timeUpgradeTable->GetMaxUpgradeLevel();
    if (!atMaxLevel) StationOffers::Next(*stationState, OfferKind::ProcessingTime, index, nextUpgradeData);
    // A locked seat is priced even when its time table has no level to sell: it would otherwise
    // show no price and could never be bought here.
    const int32_t unlocked = stationState->UnlockedSeats();
    if (index == 0 || index + 1 < unlocked) return;
    // The next seat to unlock is the offer the station sells now; a seat further on shows the
    // unlock level that buying it will take.
    if (unlocked == index)
        StationOffers::Next(*stationState, OfferKind::Seat, 0, seatLevel);
    else
        StationOffers::SeatUnlockLevel(*stationState, index + 1, seatLevel);
}

// Seats unlock in order, so comparing the index with the count is enough: with 2 unlocked, rows 0
// and 1 are Active or Max and row 2 onwards is Locked. The points test uses the same offer that
// the button shows for that state.
void ProcessingStationSeatUi::EvaluateState() {
    State next;
    if (index < stationState->UnlockedSeats()) {
        next = atMaxLevel ? State::Max : State::Active;
        haveEnoughAp = bank && StationOffers::HasPoints(*bank, nextUpgradeData);
    } else {
        next = State::Locked;
        haveEnoughAp = bank && StationOffers::HasPoints(*bank, seatLevel);
    }
    // The flag is only raised here, never lowered, so a redraw requested by Unload survives even
    // when the state comes out the same.
    if (next != state) isDirty = true;
    state = next;
}

bool ProcessingStationSeatUi::Refresh() {
    if (!stationState) return false;
    // Runs before the early return so that haveEnoughAp is current even when nothing is redrawn;
    // the time-change handler relies on this when it then updates the button alone.
    EvaluateState();
    if (!isDirty) return false;
    const auto& stationData = *stationState->FullData();
    mainIcon->Style().SetBackgroundImage(stationData.SeatIcon());
    // A size of zero or less leaves the icon's width and height as they are.
    if (stationData.SeatIconSize() > 0) {
        mainIcon->Style().SetWidth(Engine::UI::Length::Px(static_cast<float>(stationData.SeatIconSize())));
        mainIcon->Style().SetHeight(Engine::UI::Length::Px(static_cast<float>(stationData.SeatIconSize())));
    }
    mainIcon->Style().SetBottom(Engine::UI::Length::Px(static_cast<float>(stationData.SeatIconBottomOffset())));
    // Locked draws itself completely in the switch; Active and Max add the part they share below
    // it.
    const bool shownPart = state != State::Locked;
    switch (state) {
        case State::Locked:
            upgradeButton->ReachedMaxLevel(false);
            for (auto* e : {arrowImage, static_cast<Engine::UI::Element*>(nextTimeEfficiencyText),
                            static_cast<Engine::UI::Element*>(currentTimeEfficiencyText), upgradeInfoContainer})
                UiExtensions::Hide(e);
            UiExtensions::Show(lockedText);
            UiExtensions::Hide(mainIcon);
            // EvaluateState has already set the state and haveEnoughAp, which UpdateButton needs
            // to choose the offer and what to display.
            UpdateButton(ShownBalance());
            SetSeatInfo(false);
            SetProgress(false);
            break;
        case State::Active:
            upgradeButton->ReachedMaxLevel(false);
            UiExtensions::Show(currentTimeEfficiencyText);
            UiExtensions::Show(arrowImage);
            UiExtensions::Show(nextTimeEfficiencyText);
            UpdateButton(ShownBalance());
            break;
        case State::Max:
            upgradeButton->ReachedMaxLevel(true);
            UiExtensions::Hide(arrowImage);
            UiExtensions::Hide(nextTimeEfficiencyText);
            break;
    }
    // The same elements serve all three states, so this part must show again whatever Locked hid;
    // otherwise a seat that has just been unlocked would keep its icon and upgrade info hidden.
    if (shownPart) {
        UiExtensions::Show(currentTimeEfficiencyText);
        queueCounterText->SetText(std::to_string(queue ? queue->GetCount(index) : 0));
        UiExtensions::Hide(lockedText);
        UiExtensions::Show(upgradeInfoContainer);
        UiExtensions::Show(mainIcon);
        SetSeatInfo(true);
        UpdateTimeTexts();
        SetProgress(true);
    }
    isDirty = false;
    return true;
}

void ProcessingStationSeatUi::SetSeatInfo(bool on) {
    for (Engine::UI::Element* e : {static_cast<Engine::UI::Element*>(timeEfficiencyLevelText),
                                   static_cast<Engine::UI::Element*>(queueCounterText),
                                   static_cast<Engine::UI::Element*>(seatProgressBar), queueIcon})
        UiExtensions::SetVisible(e, on);
    // The plus icon is the opposite of the seat details: it appears only while they are hidden.
    UiExtensions::SetVisible(plusIcon, !on);
}

void ProcessingStationSeatUi::SetProgress(bool on) {
    for (Engine::UI::Element* e : {static_cast<Engine::UI::Element*>(seatProgressBar), queueIcon,
                                   static_cast<Engine::UI::Element*>(queueCounterText)})
        UiExtensions::SetVisible(e, on);
}

void ProcessingStationSeatUi::UpdateTimeTexts() {
    const float time = stationState->GetProcessingTime(index, false);
    std::string current = NumberFormat::Format(time, "N1") + "s";
    std::string next = NumberFormat::Format(time + timeUpgradeTable->TimeChange(), "N1") + "s";
    // Both texts share one font size, chosen by their joined length with the unit included: "9.5s"
    // and "9.0s" make 8 characters and get the big font, "10.0s" and "9.5s" make 9 and get the
    // small one.
    const float size = current.size() + next.size() < 9 ? BigFontSize : SmallFontSize;
    currentTimeEfficiencyText->Style().SetFontSize(size);
    nextTimeEfficiencyText->Style().SetFontSize(size);
    currentTimeEfficiencyText->SetText(std::move(current));
    nextTimeEfficiencyText->SetText(std::move(next));
    timeEfficiencyLevelText->SetText(std::to_string(stationState->GetProcessingTimeUpgradeLevel(index)));
}

uint64_t ProcessingStationSeatUi::ShownBalance() const {
    const StationOffer& shown = ShownOffer();
    // No bank, or an offer not filled in yet, counts as a balance of 0.
    return bank && shown.resource ? bank->GetResource(shown.resource) : 0;
}

// The balance must be that of the shown offer's price resource, not of its points. Points come
// first: while they are lacking, the button names the point requirement and ignores the balance.
// Once they suffice it names the price, so a price of 500 with a balance of 450 shows 500 on a
// disabled button.
void ProcessingStationSeatUi::UpdateButton(uint64_t balance) {
    // The time-change handler calls this without looking at the state, so a seat at its last level
    // has to be handled here.
    if (state == State::Max) {
        upgradeButton->ReachedMaxLevel(true);
        return;
    }
    const StationOffer& shown = ShownOffer();
    upgradeButton->ReachedMaxLevel(false);
    upgradeButton->SetLabelText(state == State::Active ? "Upgrade" : "Unlock");
    if (haveEnoughAp) {
        // Updated only once the points suffice; OnTransaction later uses it to tell whether a
        // transaction can change the button.
        haveEnoughGold = balance >= shown.price;
        upgradeButton->LoadData(shown.resource);
        upgradeButton->SetValue(shown.price, "N1");
        upgradeButton->SetEnabled(haveEnoughGold);
    } else {
        upgradeButton->LoadData(shown.pointResource);
        upgradeButton->SetValue(shown.pointRequirement, "N1");
        upgradeButton->SetEnabled(false);
    }
}

void ProcessingStationSeatUi::UpdateProgress() {
    if (state == State::Locked || !seat) return;
    // The bar takes percent: a progress of 0.25 is shown as 25.
    seatProgressBar->SetValue(seat->Progress() * 100.0f);
}

void ProcessingStationSeatUi::OnClickUpgrade() {
    if (!stationState || !parent || !parent->IsActive()) return;
    switch (state) {
        case State::Max: return;
        case State::Active:
            // An offer without a state was never filled in, or was reset by Unload, and there is
            // nothing to buy.
            if (nextUpgradeData.state) StationOffers::Buy(nextUpgradeData);
            return;
        case State::Locked:
            // Only the next seat can be bought; a seat further on waits for the ones before it.
            if (stationState->UnlockedSeats() == index && seatLevel.state) StationOffers::Buy(seatLevel);
            return;
    }
}

void ProcessingStationSeatUi::RegisterEvents() {
    // Dropping the old connections first keeps a repeated call from handling each event twice.
    events.Clear();
    if (!stationState) return;
    events += stationState->SeatUnlocked().Connect([this](int32_t count) {
        // The event carries the new number of unlocked seats, so a count of 3 concerns the row
        // with index 2, which now leaves Locked and redraws.
        if (count == index + 1) Refresh();
    });
    events += stationState->ProcessingTimeChanged().Connect([this](float, int32_t seatIndex) {
        if (seatIndex != index) return;
        // The offer just bought is out of date, so the next one is fetched before anything is
        // drawn.
        FetchUpgradeData();
        // Going from one level to the next keeps the row Active, and Refresh then draws nothing;
        // the price and the times have changed all the same and are set here. Reaching the last
        // level changes the state, so Refresh does it all.
        if (!Refresh()) {
            UpdateButton(ShownBalance());
            UpdateTimeTexts();
        }
    });
    if (queue)
        events += queue->CountChanged().Connect([this](int32_t seatIndex, int32_t count) {
            if (seatIndex == index) queueCounterText->SetText(std::to_string(count));
        });
    if (bank)
        events += bank->TransactionPerformed().Connect(
            [this](const Abstraction::BankTransaction& t, uint64_t balance) { OnTransaction(t, balance); });
}

void ProcessingStationSeatUi::ClearEvents() { events.Clear(); }

void ProcessingStationSeatUi::OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance) {
    if (state == State::Max) return;
    const StationOffer& shown = ShownOffer();
    const bool credit = transaction.Type() == BankTransactionType::Credit;
    if (!haveEnoughAp) {
        if (!credit) return;
        if (transaction.Resource() == shown.pointResource) {
            haveEnoughAp = newBalance >= shown.pointRequirement;
            // The new balance here is that of the points, so the balance of the price resource has
            // to be read separately.
            UpdateButton(ShownBalance());
            return;
        }
    }
    if (transaction.Resource() != shown.resource) return;
    // Only a debit can make an affordable price too high, and only a credit can make a missing sum
    // suffice. With a price of 100 and a balance of 150, a credit changes nothing, while a debit
    // of 60 leaves 90 and disables the button.
    if ((haveEnoughGold && !credit) || (!haveEnoughGold && credit)) UpdateButton(newBalance);
}

}  // namespace Game::Station::UI
