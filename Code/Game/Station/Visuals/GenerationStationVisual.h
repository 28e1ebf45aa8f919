#pragma once
// The generation room's picture over a plain station with a generation state.
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/Visuals/GenerationStationVisualBase.h"

namespace Game::Station::Visuals {

class GenerationStationVisual : public GenerationStationVisualBase<StudentStationBase> {
public:
    template <class V>
    void Fields(V& v) {
        GenerationStationVisualBase::Fields(v);
    }
    // The station's generation state; null before initialisation or over another state.
    State::GenerationStationState* GenerationState() const;

protected:
    // A station without a generation state is an error in the scene.
    void SetUpgrades() override;
};

}  // namespace Game::Station::Visuals
