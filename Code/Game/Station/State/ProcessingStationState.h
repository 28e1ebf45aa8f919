#pragma once
// A processing station (the Registration Desk, the changing and feeding rooms): each seat has
// its own processing time, level and upgrade table; completed when every seat is bought and
// every seat's time is at its last level.
#include "Game/Station/Data/ProcessingStationData.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::State {

class ProcessingStationState final : public StudentStationStateBaseOf<Data::ProcessingStationData> {
public:
    template <class V>
    void Fields(V& v) {
        StudentStationStateBaseOf::Fields(v);
    }

    // With the seat's own table; false (with a warning) for a seat without one.
    bool TryUpgradeProcessingTime(int32_t seatIndex) override;
    // The table at index clamped into the tables; null without tables.
    const Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t seatIndex) const override;
    bool IsStationCompleted() const override { return seatsFullyUpgraded && processingTimeFullyUpgraded; }

protected:
    void RestoreProcessingTime(const SerializedStationState& record) override;
    void RestoreAdditionalState(const SerializedStationState&) override {}
    void SaveAdditionalState(SerializedStationState&) override {}
};

}  // namespace Game::Station::State
