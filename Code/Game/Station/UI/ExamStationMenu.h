#pragma once
// The menu of an exam station: the exam's name, up to three student types it promotes to, and
// three upgrade rows, seats ("Dog Kennel Doors"), study time ("Efficiency") and the exam's
// experience bonus ("Experience"). Opened for another exam while shown, it is refilled in place.
//
// Layout elements: "root", "station_navigation", "students_container", "item_1", "item_2",
// "item_3", "title_label". Scene setting: "studentItemLayout", the layout of a student type's
// row (below Data/UI).
#include <memory>
#include <string>

#include "Engine/UI/TextElement.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/UI/ExamStationStudentsUi.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationUiBase.h"
#include "Game/Station/UI/UpgradeItemExperienceBonusUi.h"
#include "Game/Station/UI/UpgradeItemProcessingTimeUi.h"
#include "Game/Station/UI/UpgradeItemSeatUi.h"

namespace Game::Station::UI {

class ExamStationMenu : public StationUiBase<State::ExamStationState> {
public:
    template <class V>
    void Fields(V& v) {
        StationUiBase::Fields(v);
        v("studentItemLayout", studentItemLayout);
    }

    void SetStudentItemLayout(std::string path) { studentItemLayout = std::move(path); }

    StationNavigationUI* NavigationUi() const { return navigationUI.get(); }
    ExamStationStudentsUi* StudentsUi() const { return studentsUi.get(); }
    UpgradeItemSeatUi* SeatRow() const { return upgradeSeatUi.get(); }
    UpgradeItemProcessingTimeUi* TimeRow() const { return upgradeProcessingTimeUI.get(); }
    UpgradeItemExperienceBonusUi* ExperienceRow() const { return upgradeItemExperienceBonusUi.get(); }
    Engine::UI::TextElement* Title() const { return title; }

protected:
    void SetScreenElements() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;
    void LoadExtraState(State::ExamStationState& state) override;

private:
    std::string studentItemLayout;
    std::unique_ptr<StationNavigationUI> navigationUI;
    std::unique_ptr<ExamStationStudentsUi> studentsUi;
    std::unique_ptr<UpgradeItemSeatUi> upgradeSeatUi;
    std::unique_ptr<UpgradeItemProcessingTimeUi> upgradeProcessingTimeUI;
    std::unique_ptr<UpgradeItemExperienceBonusUi> upgradeItemExperienceBonusUi;
    Engine::UI::TextElement* title = nullptr;
};

}  // namespace Game::Station::UI
