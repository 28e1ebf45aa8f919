#pragma once
// The menu of a processing station (the Registration Desk, the changing and feeding rooms):
// the station's name, its tuition per student and its throughput in students per minute, three
// seat rows, and, where the station's data asks for it, the student-rush button. While shown it
// moves each bought seat's progress bar once a frame; the routine ends when the menu hides.
//
// A seat row that cannot be loaded is logged and hidden together with the rows after it, which
// hold no station then: no row keeps showing, or buying for, the station loaded before.
//
// Layout elements: "root", "tab_1_text", "reward_info" and "time_info" (each with "icon",
// "title_text", "content_text"), "student_rush", "upgrade_1" to "upgrade_3", "navigation".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Core.UI/Documents/SimpleLabel.h"
#include "Game/Station/State/ProcessingStationState.h"
#include "Game/Station/UI/ProcessingStationSeatUi.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationUiBase.h"
#include "Game/Station/UI/StudentRushButton.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::UI {

// The icon and title of one of the menu's two information labels.
struct LabelData {
    template <class V>
    void Fields(V& v) {
        v("icon", icon)("title", title);
    }
    Engine::Render::Sprite* icon = nullptr;
    std::string title;
};

class ProcessingStationMenu : public StationUiBase<ProcessingStationState> {
public:
    static constexpr int SeatRows = 3;

    template <class V>
    void Fields(V& v) {
        StationUiBase::Fields(v);
        v("labelData", labelData);
    }

    void ShowScreen(const std::string& source) override;

    // The students a minute the bought seats serve, "{0:N1}/m": the sum of 60 / time over them.
    static std::string ThroughputText(ProcessingStationState& state);
    // One frame of the seat progress routine: every bought seat's bar. Allocates nothing.
    void UpdateSeatProgress();

    // For menus made in code (tests): entry 0 the tuition label, entry 1 the throughput label.
    void SetLabelData(std::vector<LabelData> data) { labelData = std::move(data); }
    ProcessingStationSeatUi* SeatRow(int i) const { return seatUi[static_cast<size_t>(i)].get(); }
    StudentRushButton* RushButton() const { return studentRushButton.get(); }
    Framework::Core::UI::Documents::SimpleLabel* RewardInfo() const { return rewardInfo.get(); }
    Framework::Core::UI::Documents::SimpleLabel* TimeInfo() const { return timeInfo.get(); }
    Engine::UI::TextElement* TitleElement() const { return titleElement; }
    StationNavigationUI* Navigation() const { return navigationUI.get(); }
    bool SeatProgressRunning() const { return updateSeatRoutine.IsRunning(); }
    // The rows loaded for the current station (the rest are hidden).
    int LoadedRows() const { return loadedRows; }

protected:
    void LoadExtraState(ProcessingStationState& state) override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    std::unique_ptr<Framework::Core::UI::Documents::SimpleLabel> MakeLabel(const char* name, size_t entry);
    // Loads the rows in order up to the first that fails, which is logged and hidden with the
    // rows after it.
    void LoadRows(ProcessingStationState& state);
    void SetReward(uint64_t reward);
    Engine::Core::Routine UpdateSeats();

    std::vector<LabelData> labelData;
    Engine::UI::TextElement* titleElement = nullptr;
    std::unique_ptr<StudentRushButton> studentRushButton;
    std::unique_ptr<Framework::Core::UI::Documents::SimpleLabel> rewardInfo;
    std::unique_ptr<Framework::Core::UI::Documents::SimpleLabel> timeInfo;
    std::array<std::unique_ptr<ProcessingStationSeatUi>, SeatRows> seatUi;
    Engine::Core::RoutineHandle updateSeatRoutine;
    std::unique_ptr<StationNavigationUI> navigationUI;
    int loadedRows = 0;
    Engine::Core::Connections events;
};

}  // namespace Game::Station::UI
