#pragma once
// One seat row of the processing station menu: the seat's queue, the live progress of its
// student, its time level with the current and next time, and one price button. The row is in
// one of three states: Locked (the seat is not bought: the button unlocks it, a tap acting only
// on the next seat to unlock), Active (the button buys the seat's next time level) or Max (the
// seat's time is at its last level). The row rebuilds only when its state changes or a station is
// loaded; in between, events update single texts and the button.
//
// Prices come from the station's offer list: the seat's next time level for an Active seat, the
// next seat for the next locked one, and for a locked seat further on its own seat-unlock level
// (index + 1), so every locked row shows what unlocking it will cost. The button shows the point
// requirement on a disabled button while the bank lacks the points.
//
// A row whose station cannot be loaded into it keeps no station at all: it neither buys nor
// follows events until a load succeeds.
//
// Layout elements: "level_text", "queue_counter", "progress", "upgrade_info", "title",
// "current_text", "upgrade_text", "upgrade_button", "queue_icon", "arrow_image",
// "character_icon", "plus_icon", "locked_text".
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Station/StationOffers.h"

namespace Engine::UI {
class Element;
class ProgressBar;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IBank;
class BankTransaction;
}  // namespace Game::Abstraction
namespace Game::Abstraction::Station {
class IStudentSeat;
}
namespace Game::Station::Progression {
class ProcessingTimeUpgrade;
}
namespace Game::Station::Queue {
class StudentQueueBase;
}
namespace Game::Station::State {
class ProcessingStationState;
}

namespace Game::Station::UI {

using State::ProcessingStationState;

class ProcessingStationSeatUi : public Framework::Core::UI::Documents::UiElementBase<ProcessingStationState*> {
public:
    enum class State { Locked = 0, Active = 1, Max = 2 };

    static constexpr int SmallFontSize = 25;
    static constexpr int BigFontSize = 30;

    ProcessingStationSeatUi(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root,
                            int32_t index);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;

    // Throws when the station cannot be shown in this row (no time table for the seat); the row
    // then holds no station.
    void LoadData(ProcessingStationState* state) override;
    // Forgets the station: the row buys nothing and follows no events.
    void Unload();
    // Rebuilds the row when its state changed or a station was loaded; false when nothing had to
    // be rebuilt.
    bool Refresh() override;
    // The live progress of the seat's student; nothing for a locked seat. Allocates nothing.
    void UpdateProgress();

    int32_t Index() const { return index; }
    State GetState() const { return state; }
    bool HasStation() const { return stationState != nullptr; }
    bool HaveEnoughPoints() const { return haveEnoughAp; }
    bool HaveEnoughGold() const { return haveEnoughGold; }
    // The level the button shows: the next time level (Active) or the seat's unlock (Locked).
    const StationOffer& ShownOffer() const { return state == State::Locked ? seatLevel : nextUpgradeData; }
    Core::UI::Buttons::UpgradeButton* Button() const { return upgradeButton.get(); }
    Engine::UI::TextElement* LevelText() const { return timeEfficiencyLevelText; }
    Engine::UI::TextElement* QueueCounterText() const { return queueCounterText; }
    Engine::UI::ProgressBar* ProgressBar() const { return seatProgressBar; }
    Engine::UI::Element* UpgradeInfo() const { return upgradeInfoContainer; }
    Engine::UI::TextElement* CurrentText() const { return currentTimeEfficiencyText; }
    Engine::UI::TextElement* NextText() const { return nextTimeEfficiencyText; }
    Engine::UI::Element* QueueIcon() const { return queueIcon; }
    Engine::UI::Element* ArrowImage() const { return arrowImage; }
    Engine::UI::Element* MainIcon() const { return mainIcon; }
    Engine::UI::Element* PlusIcon() const { return plusIcon; }
    Engine::UI::TextElement* LockedText() const { return lockedText; }

private:
    void FetchUpgradeData();
    void EvaluateState();
    void UpdateButton(uint64_t balance);
    uint64_t ShownBalance() const;
    void UpdateTimeTexts();
    void SetSeatInfo(bool on);
    void SetProgress(bool on);
    void OnClickUpgrade();
    void OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance);

    int32_t index;
    Engine::UI::TextElement* timeEfficiencyLevelText = nullptr;
    Engine::UI::TextElement* queueCounterText = nullptr;
    Engine::UI::ProgressBar* seatProgressBar = nullptr;
    Engine::UI::Element* upgradeInfoContainer = nullptr;
    Engine::UI::TextElement* titleText = nullptr;
    Engine::UI::TextElement* currentTimeEfficiencyText = nullptr;
    Engine::UI::TextElement* nextTimeEfficiencyText = nullptr;
    std::unique_ptr<Core::UI::Buttons::UpgradeButton> upgradeButton;
    Engine::UI::Element* queueIcon = nullptr;
    Engine::UI::Element* arrowImage = nullptr;
    Engine::UI::Element* mainIcon = nullptr;
    Engine::UI::Element* plusIcon = nullptr;
    Engine::UI::TextElement* lockedText = nullptr;
    Abstraction::IBank* bank = nullptr;

    ProcessingStationState* stationState = nullptr;
    const Progression::ProcessingTimeUpgrade* timeUpgradeTable = nullptr;
    StationOffer nextUpgradeData;
    StationOffer seatLevel;
    State state = State::Locked;
    Queue::StudentQueueBase* queue = nullptr;
    Abstraction::Station::IStudentSeat* seat = nullptr;
    bool atMaxLevel = false;
    bool isDirty = true;
    bool haveEnoughAp = false;
    bool haveEnoughGold = false;
    Engine::Core::Connections events;
};

}  // namespace Game::Station::UI
