/*
 * Keeps one selected track and redraws the detail area from it. LoadData binds the buttons to the
 * station's tracks and selects the first; a tap also goes through Select, and both end in
 * ShowDetails, which has StationOffers fill the shared offer. OnTransaction later takes the price
 * from that stored offer, while Purchase asks for it anew before buying. FindUiReferences makes
 * the buttons and labels, so it has to run before a station is loaded.
 */
#pragma once
// A generation room's track panel: a row of up to ten track buttons, the detail area of the
// selected track (its name and picture, the tuition it adds now and what its next level adds,
// the room's whole tuition) and one button that buys the selected track's next level. The
// price and point gate come from the station's offer list, and so does the purchase, so the
// panel charges exactly what it shows (reason the station's name + "_LevelUp"). A next level
// whose point gate the bank does not meet shows the points on a disabled button until a credit
// covers them. The panel opens on the first track whenever a station is loaded.
//
// Layout elements: "income_value_label", "station_name_label", "selected_income_value_label",
// "add_income_value_label", "station_icon", "upgrade_button", "upgrade_button_1" to
// "upgrade_button_10" (each a track button).
#include <array>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Core/Utils/NumberFormat.h"
#include "Game/Station/State/GenerationStationStateBase.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/UI/GenerationStationButtonUI.h"

namespace Game::Station::UI {

template <class T>
class GenerationStationUpgradeUI
    : public Framework::Core::UI::Documents::UiElementBase<State::GenerationStationStateBase<T>*> {
    using Base = Framework::Core::UI::Documents::UiElementBase<State::GenerationStationStateBase<T>*>;
    using Extensions = Framework::Core::UI::Documents::UiExtensions;

public:
    static constexpr int ButtonCount = 10;
    static constexpr const char* PriceFormat = "N1";

    GenerationStationUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root)
        : Base(parent, root) {
        // Without a parent the bank stays null: no transactions are followed, and ShowDetails
        // shows the price with neither the point gate nor the balance tested.
        if (parent) bank = parent->template Resolve<Abstraction::IBank>();
    }

    void FindUiReferences() override {
        totalIncomeLabel = this->template Required<Engine::UI::TextElement>("income_value_label");
        upgradeNameLabel = this->template Required<Engine::UI::TextElement>("station_name_label");
        selectedIncomeLabel = this->template Required<Engine::UI::TextElement>("selected_income_value_label");
        addIncomeLabel = this->template Required<Engine::UI::TextElement>("add_income_value_label");
        stationIcon = this->Required("station_icon");
        upgradeButton =
            std::make_unique<Core::UI::Buttons::UpgradeButton>(this->parent, this->Required("upgrade_button"));
        upgradeButton->Initialize();
        for (int i = 0; i < ButtonCount; ++i) {
            // Index 0 takes "upgrade_button_1", as the layout counts from 1; the plain
            // "upgrade_button" is the buy button.
            auto& b = buttons[static_cast<size_t>(i)];
            b = std::make_unique<GenerationStationButtonUI>(this->parent,
                                                            this->Required("upgrade_button_" + std::to_string(i + 1)));
            b->Initialize();
            b->OnClick().Subscribe([this](GenerationStationButtonUI* clicked) { Select(clicked); });
        }
    }
    void SetupButtons() override {
        upgradeButton->ButtonClicked().Subscribe([this] { Purchase(); });
        // A tap on the disabled button also reaches Purchase, so the offer list decides whether
        // the level can be bought, not the button's look.
        upgradeButton->ButtonClickedDisabled().Subscribe([this] { Purchase(); });
    }
    void RegisterEvents() override {
        // The Connected test makes a repeated call keep the running subscription.
        if (bank && !transactions.Connected())
            transactions = bank->TransactionPerformed().Connect(
                [this](const Abstraction::BankTransaction& t, uint64_t balance) { OnTransaction(t, balance); });
    }
    void ClearEvents() override { transactions.Disconnect(); }

    // The state must not be null, since its upgrade table is read at once. Tracks beyond
    // ButtonCount get no button.
    void LoadData(State::GenerationStationStateBase<T>* state) override {
        Base::LoadData(state);
        const auto& table = state->FullData()->UpgradeData();
        costResource = table.CostResource();
        pointResource = table.PointsResource();
        const auto& tracks = state->Upgrades();
        for (size_t i = 0; i < buttons.size(); ++i) {
            auto& b = *buttons[i];
            const bool shown = i < tracks.size();
            b.SetVisible(shown);
            b.SetSelected(false);
            if (!shown) {
                // A button past the last track must not keep a track of the station loaded before;
                // Select ignores a button without one.
                b.LoadData(nullptr);
                continue;
            }
            b.LoadData(tracks[i].get());
            // Set before Refresh, because StateOf needs it to tell Add from Locked. With track
            // levels 3, 0, 0 the flags are true, true, false: the second track is ready for its
            // first level and the third is locked.
            b.SetPreviousUpgradeUnlocked(i == 0 || tracks[i - 1]->CurrentLevel() > 0);
            b.Refresh();
        }
        // With no tracks Select returns early, and this reset then leaves the selection null.
        // Otherwise Refresh would dereference the missing track of a button selected earlier.
        selectedButton = nullptr;
        Select(buttons.front().get());
    }

    bool Refresh() override {
        if (!this->data) return false;
        for (auto& b : buttons) b->Refresh();
        if (selectedButton) ShowDetails(*selectedButton->Data());
        return true;
    }

    GenerationStationButtonUI* Button(int index) const {
        return index >= 0 && index < ButtonCount ? buttons[static_cast<size_t>(index)].get() : nullptr;
    }
    GenerationStationButtonUI* SelectedButton() const { return selectedButton; }
    Core::UI::Buttons::UpgradeButton* GetUpgradeButton() const { return upgradeButton.get(); }
    Engine::UI::TextElement* TotalIncomeLabel() const { return totalIncomeLabel; }
    Engine::UI::TextElement* UpgradeNameLabel() const { return upgradeNameLabel; }
    Engine::UI::TextElement* SelectedIncomeLabel() const { return selectedIncomeLabel; }
    Engine::UI::TextElement* AddIncomeLabel() const { return addIncomeLabel; }
    Engine::UI::Element* StationIcon() const { return stationIcon; }

private:
    // The old border is removed before the new one is set, so at most one button is marked, also
    // when the same button is passed again.
    void Select(GenerationStationButtonUI* button) {
        if (!button || !button->Data()) return;
        if (selectedButton) selectedButton->SetSelected(false);
        selectedButton = button;
        selectedButton->SetSelected(true);
        ShowDetails(*button->Data());
    }

    void ShowDetails(const Progression::ActiveGenerationStationUpgrade& track) {
        using Core::Utils::NumberFormat;
        upgradeNameLabel->SetText(track.Name());
        totalIncomeLabel->SetText(NumberFormat::Format(this->data->RewardAmount(), "N0"));
        stationIcon->Style().SetBackgroundImage(track.Icon());
        upgradeButton->ReachedMaxLevel(track.IsMax());
        // A track that adds nothing now has its label hidden instead of showing 0.
        Extensions::SetVisible(selectedIncomeLabel, track.Reward() != 0);
        if (track.Reward() != 0) selectedIncomeLabel->SetText(NumberFormat::Format(track.Reward(), "N0"));
        Extensions::SetVisible(addIncomeLabel, !track.IsMax());
        // At the last level there is no next upgrade to read and offer is not filled;
        // OnTransaction tests IsMaxLevel before it uses offer.
        if (track.IsMax()) return;
        addIncomeLabel->SetText("+" + NumberFormat::Format(track.NextUpgrade().upgradeAmount, "N0"));
        if (!StationOffers::Next(*this->data, OfferKind::Track, track.Index(), offer)) return;
        // The point gate goes before the price. With 20 points, a gate of 50 and a price of 1000,
        // the button shows 50 and is disabled. It then holds the point resource, by which
        // OnTransaction knows that the gate is still on show.
        if (bank && !StationOffers::HasPoints(*bank, offer)) {
            ShowPrice(offer.pointResource, offer.pointRequirement);
            upgradeButton->SetEnabled(false);
            return;
        }
        ShowPrice(offer.resource, offer.price);
        if (bank) upgradeButton->ValidateBalance(bank->GetResource(offer.resource));
    }

    // The resource loaded here is also the one OnTransaction compares with a transaction's
    // resource, so the value and its resource are changed together.
    void ShowPrice(Abstraction::IResource* resource, uint64_t value) {
        upgradeButton->LoadData(resource);
        upgradeButton->SetValue(value, PriceFormat);
    }

    // A credit of the points the button asks for turns it into the price.
    void OnTransaction(const Abstraction::BankTransaction& t, uint64_t balance) {
        // Only a change of the resource on the button matters; other transactions leave the panel
        // as it is.
        if (!selectedButton || upgradeButton->IsMaxLevel() || t.Resource() != upgradeButton->CurrentResource()) return;
        upgradeButton->ValidateBalance(balance);
        // Goes on only if the new balance covers the points on show. In the example of 50 points
        // and a price of 1000, a balance of 60 passes and the button changes to 1000. When points
        // and price share one resource, the button's resource cannot tell the two apart, so no
        // switch is made.
        if (!upgradeButton->IsEnabled() || upgradeButton->CurrentResource() != pointResource ||
            pointResource == costResource)
            return;
        ShowPrice(offer.resource, offer.price);
        // The balance passed in was that of the points, so the price needs the bank's balance of
        // its own resource. The bank is set here, as the subscription is made only with one.
        upgradeButton->ValidateBalance(bank->GetResource(offer.resource));
    }

    // Does nothing while the menu is inactive or no track is selected.
    void Purchase() {
        if (!this->parent || !this->parent->IsActive() || !selectedButton || !this->data) return;
        const int32_t index = selectedButton->Data()->Index();
        // Next refills offer from the station's present levels, so a purchase does not rest on
        // what was stored at the last redraw. If either call fails, the panel stays as it is.
        if (!StationOffers::Next(*this->data, OfferKind::Track, index, offer) || !StationOffers::Buy(offer)) return;
        selectedButton->Refresh();
        ShowDetails(*selectedButton->Data());
        // The track's index is also its button's place in the row. A first level readies the
        // following track, and index 9 has no following button.
        if (index + 1 < ButtonCount) {
            auto& next = *buttons[static_cast<size_t>(index + 1)];
            next.SetPreviousUpgradeUnlocked(true);
            next.Refresh();
        }
    }

    Engine::UI::TextElement* totalIncomeLabel = nullptr;
    Engine::UI::TextElement* upgradeNameLabel = nullptr;
    Engine::UI::TextElement* selectedIncomeLabel = nullptr;
    Engine::UI::TextElement* addIncomeLabel = nullptr;
    Engine::UI::Element* stationIcon = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    std::array<std::unique_ptr<GenerationStationButtonUI>, ButtonCount> buttons;
    // Points into buttons and owns nothing; null until a station with at least one track is
    // loaded.
    GenerationStationButtonUI* selectedButton = nullptr;
    Abstraction::IBank* bank = nullptr;
    // Both are read from the station's upgrade table at each load and let OnTransaction tell a
    // point gate from a price.
    Abstraction::IResource* costResource = nullptr;
    Abstraction::IResource* pointResource = nullptr;
    // The selected track's next level as the offer list gives it.
    StationOffer offer;
    Engine::Core::Connection transactions;
};

}  // namespace Game::Station::UI
