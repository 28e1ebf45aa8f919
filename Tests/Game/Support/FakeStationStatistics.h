#pragma once
// The stations' income as one figure a test (or a scene text, as "income") sets; it notes the
// resource it was last asked about.
#include <cstdint>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IStationStatistics.h"

namespace GameTestSupport {

class FakeStationStatistics : public Framework::Core::BaseComponent<Game::Abstraction::Station::IStationStatistics>,
                              public Game::Abstraction::Station::IStationStatistics {
public:
    uint64_t income = 0;
    Game::Abstraction::IResource* asked = nullptr;

    template <class V>
    void Fields(V& v) {
        v("income", income);
    }
    uint64_t GetIncomePerMinute(Game::Abstraction::IResource* resource) override {
        asked = resource;
        return income;
    }
};

}  // namespace GameTestSupport
