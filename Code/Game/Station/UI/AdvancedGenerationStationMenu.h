#pragma once
// The menu of a room whose students wander before they queue: the track panel, the wander-time
// row and the processing-time row, each row named by the room's data, under the room's name,
// with the arrows once two side rooms are unlocked.
//
// Layout elements: those of GenerationMenuBase, "item_1" (the wander-time row), "item_2" (the
// processing-time row).
#include <memory>

#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/UI/AdvanceGenerationWanderingTimeUi.h"
#include "Game/Station/UI/GenerationMenuBase.h"
#include "Game/Station/UI/UpgradeItemProcessingTimeUi.h"

namespace Game::Station::UI {

class AdvancedGenerationStationMenu
    : public GenerationMenuBase<State::AdvancedGenerationStationState, Data::AdvancedGenerationStationData> {
public:
    template <class V>
    void Fields(V& v) {
        GenerationMenuBase::Fields(v);
    }

    AdvanceGenerationWanderingTimeUi* WanderingTimeUi() const { return wanderingTimeUi.get(); }
    UpgradeItemProcessingTimeUi* TimeUpgradeUI() const { return timeUpgradeUI.get(); }

protected:
    void SetScreenElements() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;
    void LoadExtraState(State::AdvancedGenerationStationState& state) override;

private:
    std::unique_ptr<AdvanceGenerationWanderingTimeUi> wanderingTimeUi;
    std::unique_ptr<UpgradeItemProcessingTimeUi> timeUpgradeUI;
};

}  // namespace Game::Station::UI
