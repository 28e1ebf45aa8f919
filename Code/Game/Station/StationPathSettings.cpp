/*
 * Answers path lookups by seat, with an empty span for an index outside the list.
 */
#include "Game/Station/StationPathSettings.h"

namespace Game::Station {

std::span<const Engine::Core::Vec3Int> StationPathSettings::PathToSeatOf(int32_t seatIndex) const {
    if (seatIndex < 0 || static_cast<size_t>(seatIndex) >= pathToSeats.size()) return {};
    return pathToSeats[static_cast<size_t>(seatIndex)].path;
}

std::span<const Engine::Core::Vec3Int> StationPathSettings::GetPathToSeat(int32_t seatIndex) {
    return PathToSeatOf(seatIndex);
}

const std::vector<Engine::Core::Vec3Int>& StationPathSettings::GiveUpStationExitPath() const {
    // The result is a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<Engine::Core::Vec3Int> none;
    return customGiveUpExitPath ? giveUpExitPath : none;
}

}  // namespace Game::Station
