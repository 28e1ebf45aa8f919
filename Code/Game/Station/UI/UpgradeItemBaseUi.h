#pragma once
// The shared upgrade row of the station menus: a name, the current value, an arrow and the next
// value, and an upgrade button. One row object serves every station its menu is opened for, so
// LoadData works the next level out again each time. The price it shows is the station's offer
// of the row's kind (StationOffers), and a tap buys that offer, so the row charges exactly what
// it shows. Both the enabled and the disabled click attempt the purchase: the bank's refusal of
// an unaffordable one is reported as every refused charge is.
//
// Layout elements: "next_icon", "name_label", "current_value_label", "next_value_label",
// "upgrade_button" (an upgrade button).
#include <cstdint>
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
#include "Game/Station/StationOffers.h"

namespace Game::Station::UI {

template <class T>
class UpgradeItemBaseUi : public Framework::Core::UI::Documents::UiElementBase<T*> {
    using Base = Framework::Core::UI::Documents::UiElementBase<T*>;

public:
    static constexpr int SmallFontSize = 25;
    static constexpr int BigFontSize = 30;
    // Two value texts shorter than this together get the big font.
    static constexpr size_t BigFontMaxLength = 9;

    UpgradeItemBaseUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root)
        : Base(parent, root) {
        if (parent) bank = parent->template Resolve<Abstraction::IBank>();
    }

    void FindUiReferences() override {
        nextArrow = this->Required("next_icon");
        nameLabel = this->template Required<Engine::UI::TextElement>("name_label");
        currentValueLabel = this->template Required<Engine::UI::TextElement>("current_value_label");
        nextValueLabel = this->template Required<Engine::UI::TextElement>("next_value_label");
        upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(this->parent, this->Required("upgrade_button"));
        upgradeButton->Initialize();
    }

    void SetupButtons() override {
        upgradeButton->ButtonClicked().Subscribe([this] { OnClickUpgrade(); });
        upgradeButton->ButtonClickedDisabled().Subscribe([this] { OnClickUpgrade(); });
    }

    void RegisterEvents() override {
        if (bank)
            bankEvent = bank->TransactionPerformed().Connect(
                [this](const Abstraction::BankTransaction& t, uint64_t balance) { BankOnTransactionPerformed(t, balance); });
    }
    void ClearEvents() override { bankEvent.Disconnect(); }

    // Stores the state, works its next level out and refreshes.
    void LoadData(T* state) override {
        Base::LoadData(state);
        reachedMaxLevel = !FetchNextUpgradeLevel();
        Refresh();
    }

    bool Refresh() override {
        if (!this->data) return false;
        Framework::Core::UI::Documents::UiExtensions::SetVisible(nextArrow, !reachedMaxLevel);
        Framework::Core::UI::Documents::UiExtensions::SetVisible(nextValueLabel, !reachedMaxLevel);
        nameLabel->SetText(labelText);
        UpdateValueLabels();
        SetButtonState();
        return true;
    }

    // The row's name, set by the owning menu.
    void SetLabelText(std::string text) { labelText = std::move(text); }
    const std::string& LabelText() const { return labelText; }

    // "{0:N0}{1}" for whole-number rows, else "{0:N1}{1}", with the value prefix written after.
    std::string FormatValue(float value) const {
        return Core::Utils::NumberFormat::Format(value, isWholeNumber ? "N0" : "N1") + ValuePrefix();
    }

    bool ReachedMaxLevel() const { return reachedMaxLevel; }
    const StationOffer& NextOffer() const { return offer; }
    Core::UI::Buttons::UpgradeButton* GetUpgradeButton() const { return upgradeButton.get(); }
    Engine::UI::Element* NextArrow() const { return nextArrow; }
    Engine::UI::TextElement* NameLabel() const { return nameLabel; }
    Engine::UI::TextElement* CurrentValueLabel() const { return currentValueLabel; }
    Engine::UI::TextElement* NextValueLabel() const { return nextValueLabel; }

protected:
    virtual void SetButtonState() {
        if (!reachedMaxLevel) {
            upgradeButton->LoadData(CostResource());
            upgradeButton->SetValue(Cost(), "N1");
            upgradeButton->ValidateBalance(bank ? bank->GetResource(CostResource()) : 0);
        }
        upgradeButton->ReachedMaxLevel(reachedMaxLevel);
    }

    // The offer of the row's kind into `offer`; false at the last level.
    virtual bool FetchNextUpgradeLevel() = 0;
    virtual float CurrentValue() = 0;
    virtual float NextValue() = 0;
    virtual std::string ValuePrefix() const { return ""; }
    // After a purchase the state accepted.
    virtual void OnPurchased() {
        reachedMaxLevel = !FetchNextUpgradeLevel();
        Refresh();
    }

    uint64_t Cost() const { return offer.price; }
    Abstraction::IResource* CostResource() const { return offer.resource; }

    void BankOnTransactionPerformed(const Abstraction::BankTransaction& transaction, uint64_t) {
        if (!reachedMaxLevel && transaction.Resource() == CostResource()) Refresh();
    }

    void OnClickUpgrade() {
        if (!this->parent || !this->parent->IsActive() || !this->data || reachedMaxLevel) return;
        if (StationOffers::Buy(offer)) OnPurchased();
    }

    StationOffer offer;
    bool isWholeNumber = false;
    bool reachedMaxLevel = false;
    Abstraction::IBank* bank = nullptr;

private:
    void UpdateValueLabels() {
        const std::string current = FormatValue(CurrentValue());
        const std::string next = FormatValue(NextValue());
        currentValueLabel->SetText(current);
        nextValueLabel->SetText(next);
        // The hidden next label counts too, so a row keeps its font size at the last level.
        const float size = current.size() + next.size() < BigFontMaxLength ? BigFontSize : SmallFontSize;
        currentValueLabel->Style().SetFontSize(size);
        nextValueLabel->Style().SetFontSize(size);
    }

    Engine::UI::Element* nextArrow = nullptr;
    Engine::UI::TextElement* nameLabel = nullptr;
    Engine::UI::TextElement* currentValueLabel = nullptr;
    Engine::UI::TextElement* nextValueLabel = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    std::string labelText;
    Engine::Core::Connection bankEvent;
};

}  // namespace Game::Station::UI
