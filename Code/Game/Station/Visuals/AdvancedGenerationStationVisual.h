#pragma once
// The picture of a plain wandering room: generation props and a bar on every wanderer.
#include "Game/Station/Visuals/WanderingStationVisualBase.h"

namespace Game::Station::Visuals {

class AdvancedGenerationStationVisual : public WanderingStationVisualBase<AdvancedGenerationStudentStation> {
public:
    template <class V>
    void Fields(V& v) {
        WanderingStationVisualBase::Fields(v);
    }
};

}  // namespace Game::Station::Visuals
