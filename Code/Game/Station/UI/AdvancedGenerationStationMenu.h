#pragma once
// The menu of a room whose students wander before they queue: the track panel, the wander-time
// row and the processing-time row, each row named by the room's data, under the room's name.
// The navigation arrows show once more than one side room is unlocked, as in the generation
// room's menu.
//
// Layout elements: "root", "title_label", "level_upgrade" (the track panel), "item_1" (the
// wander-time row), "item_2" (the processing-time row), "navigation" (the arrows).
#include <memory>

#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/UI/AdvanceGenerationWanderingTimeUi.h"
#include "Game/Station/UI/GenerationStationUpgradeUI.h"
#include "Game/Station/UI/SideRoomArrows.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationUiBase.h"
#include "Game/Station/UI/UpgradeItemProcessingTimeUi.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Station::UI {

class AdvancedGenerationStationMenu : public StationUiBase<State::AdvancedGenerationStationState> {
public:
    template <class V>
    void Fields(V& v) {
        StationUiBase::Fields(v);
    }

    GenerationStationUpgradeUI<Data::AdvancedGenerationStationData>* GenerationUpgradeUI() const {
        return generationUpgradeUI.get();
    }
    StationNavigationUI* NavigationUI() const { return navigationUI.get(); }
    AdvanceGenerationWanderingTimeUi* WanderingTimeUi() const { return wanderingTimeUi.get(); }
    UpgradeItemProcessingTimeUi* TimeUpgradeUI() const { return timeUpgradeUI.get(); }
    Engine::UI::TextElement* Title() const { return title; }
    int UnlockedSideRooms() const { return arrows.UnlockedSideRooms(); }

protected:
    void OnCreated() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;
    void LoadExtraState(State::AdvancedGenerationStationState& state) override;

private:
    std::unique_ptr<GenerationStationUpgradeUI<Data::AdvancedGenerationStationData>> generationUpgradeUI;
    std::unique_ptr<StationNavigationUI> navigationUI;
    std::unique_ptr<AdvanceGenerationWanderingTimeUi> wanderingTimeUi;
    std::unique_ptr<UpgradeItemProcessingTimeUi> timeUpgradeUI;
    Engine::UI::TextElement* title = nullptr;
    SideRoomArrows arrows;
};

}  // namespace Game::Station::UI
