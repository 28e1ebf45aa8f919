#pragma once
// One itinerary: side rooms to visit in turn.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Station/StationDestinationEditor.h"

namespace Game::Station {

struct StationPath {
    std::vector<StationDestinationEditor> destinations;

    template <class V>
    void Fields(V& v) {
        v("destinations", destinations);
    }

    // At least one of its steps can be visited now.
    bool IsValid() const {
        for (const auto& d : destinations)
            if (d.IsValid()) return true;
        return false;
    }
    const std::vector<StationDestinationEditor>& Destinations() const { return destinations; }
};

}  // namespace Game::Station
