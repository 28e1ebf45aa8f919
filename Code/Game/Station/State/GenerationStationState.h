#pragma once
// The plain generation room: completed when its seats, its processing time and every track
// are at their last level.
#include "Game/Station/Data/GenerationStationData.h"
#include "Game/Station/State/GenerationStationStateBase.h"

namespace Game::Station::State {

class GenerationStationState final : public GenerationStationStateBase<Data::GenerationStationData> {
public:
    template <class V>
    void Fields(V& v) {
        GenerationStationStateBase::Fields(v);
    }
    bool IsStationCompleted() const override {
        return seatsFullyUpgraded && processingTimeFullyUpgraded && isMaxLevel;
    }
};

}  // namespace Game::Station::State
