/*
 * Works out the grid cells of a station's seats and the facing of each seat's student.
 * CalculateSeats reads maxSeats, which Fields does not list, so SetMaxSeats has to come before it.
 * Directions are matched to seats by index, and their list may be shorter than the seat list.
 */
#include "Game/Station/Seats/SeatSettings.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "Game/Core/Constants.h"

namespace Game::Station::Seats {

using Abstraction::CardinalDirections;
using Core::Constants;

Engine::Core::Vec3 SeatSettings::GetSeatDirection(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= seatDirections.size()) return Constants::DirectionNorth;
    // Only four facings come out: a diagonal takes its west or east side, so NorthWest faces West.
    switch (seatDirections[static_cast<size_t>(index)]) {
        case CardinalDirections::North:
            return Constants::DirectionNorth;
        case CardinalDirections::South:
            return Constants::DirectionSouth;
        case CardinalDirections::West:
        case CardinalDirections::NorthWest:
        case CardinalDirections::SouthWest:
            return Constants::DirectionWest;
        case CardinalDirections::East:
        case CardinalDirections::NorthEast:
        case CardinalDirections::SouthEast:
            return Constants::DirectionEast;
    }
    throw std::out_of_range("seat direction " +
                            std::to_string(static_cast<int32_t>(seatDirections[static_cast<size_t>(index)])));
}

bool SeatSettings::ValidateSeatMultiplier() const {
    if (seatMultiplier == 1) return true;
    // Zero is turned away before the division. With 12 seats, a multiplier of 3 gives 4 and
    // passes, while 5 gives 2.4 and fails.
    if (seatMultiplier == 0) return false;
    const float ratio = static_cast<float>(maxSeats) / static_cast<float>(seatMultiplier);
    return ratio == std::floor(ratio);
}

void SeatSettings::CalculateSeats() {
    if (type == SeatPositionType::Custom || seatsPerRow < 1 || maxSeats <= 0) return;
    seatsPositions.assign(static_cast<size_t>(maxSeats), {});
    // Rounds up: 7 seats at 3 a row give (7 + 2) / 3 = 3 rows, the last holding one seat.
    const int32_t rows = (maxSeats + seatsPerRow - 1) / seatsPerRow;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t i = 0; i < seatsPerRow; ++i) {
            const int32_t at = r * seatsPerRow + i;
            if (at >= maxSeats) break;
            Engine::Core::Vec3Int cell{};
            if (orientation == Abstraction::Enums::Orientation::Vertical)
                cell = {firstSeat.x + i * columnSpacing, firstSeat.y + r * rowSpacing, 0};
            else
                cell = {firstSeat.x - r * rowSpacing, firstSeat.y - i * columnSpacing, 0};
            seatsPositions[static_cast<size_t>(at)] = cell;
        }
        const int32_t first = r * seatsPerRow;
        // A last row of one seat has no second to swap with: for those 7 seats it starts at 6, and
        // 6 + 1 is not below 7.
        if (startFromMiddle && seatsPerRow >= 2 && first + 1 < maxSeats)
            std::swap(seatsPositions[static_cast<size_t>(first)], seatsPositions[static_cast<size_t>(first + 1)]);
    }
}

}  // namespace Game::Station::Seats
