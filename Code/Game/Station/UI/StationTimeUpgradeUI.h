#pragma once
// The study-time panel of seat 0: a radial counter of the time levels bought, the time with the
// station's reduction ("{0:N1}s"), and the button of the next time level. A level gated by
// points the player lacks shows the point requirement in the point resource on a disabled
// button; the credit that brings the points up turns it into the price. The panel always shows
// the reduced time, also when ProcessingTimeChanged (which carries the raw time) updates it.
//
// Layout elements: "title", "time_text", "radial_counter" (a RadialCounter), "upgrade_button"
// (an upgrade button).
#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Core.UI/RadialProgressBar/RadialCounter.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Game/Station/StationOffers.h"

namespace Game::Station::UI {

class StationTimeUpgradeUI : public Framework::Core::UI::Documents::UiElementBase<State::StudentStationStateBase*> {
public:
    StationTimeUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(State::StudentStationStateBase* state) override;
    bool Refresh() override;

    Engine::UI::TextElement* Title() const { return title; }
    Engine::UI::TextElement* TimeText() const { return timeText; }
    Core::UI::RadialProgressBar::RadialCounter* Counter() const { return radialCounter; }
    Core::UI::Buttons::UpgradeButton* GetUpgradeButton() const { return upgradeButton.get(); }
    const StationOffer& NextOffer() const { return nextUpgradeLevel; }
    bool ReachedMaxLevel() const { return reachedMaxLevel; }
    bool HavePoints() const { return havePoints; }

private:
    void RefreshButton();
    void ShowTime(float time);
    void OnClick();
    void OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance);

    Engine::UI::TextElement* title = nullptr;
    Engine::UI::TextElement* timeText = nullptr;
    Core::UI::RadialProgressBar::RadialCounter* radialCounter = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    Abstraction::IBank* bank = nullptr;
    const Progression::ProcessingTimeUpgrade* timeUpgradeTable = nullptr;
    StationOffer nextUpgradeLevel;
    bool reachedMaxLevel = false;
    bool haveMoney = false;
    bool havePoints = false;
    Engine::Core::Connection timeChanged, bankEvent;
};

}  // namespace Game::Station::UI
