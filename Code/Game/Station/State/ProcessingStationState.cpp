/*
 * Gives each seat its own upgrade table, while the base class does the charging, the level change
 * and the restore. A seat index serves as both table index and slot index.
 */
#include "Game/Station/State/ProcessingStationState.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Game::Station::State {

bool ProcessingStationState::TryUpgradeProcessingTime(int32_t seatIndex) {
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    // Refused before any charge: the base would map an index beyond the slots to slot 0 and
    // upgrade another seat's time.
    if (seatIndex < 0 || static_cast<size_t>(seatIndex) >= tables.size()) {
        Engine::Core::Log::Warning("{} has no processing-time table for seat {}", Name(), seatIndex);
        return false;
    }
    return StudentStationStateBase::TryUpgradeProcessingTime(tables[static_cast<size_t>(seatIndex)],
                                                             GetProcessingTimeUpgradeLevel(seatIndex) + 1, seatIndex);
}

const Progression::ProcessingTimeUpgrade* ProcessingStationState::GetProcessingTimeUpgrade(int32_t seatIndex) const {
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    if (tables.empty()) return nullptr;
    // With three tables, seat 5 reads table 2 and seat -1 reads table 0.
    return &tables[static_cast<size_t>(std::clamp(seatIndex, 0, static_cast<int32_t>(tables.size()) - 1))];
}

void ProcessingStationState::RestoreProcessingTime(const SerializedStationState& record) {
    const auto& tables = FullData()->ProcessingTimeUpgrades();
    for (size_t i = 0; i < tables.size(); ++i)
        StudentStationStateBase::RestoreProcessingTime(record, tables[i], static_cast<int32_t>(i));
}

}  // namespace Game::Station::State
