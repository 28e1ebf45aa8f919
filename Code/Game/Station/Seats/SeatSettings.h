#pragma once
// Where a station's seats stand and which way their students face. An Algorithm layout lists
// no cells: CalculateSeats fills them, in rows, from the first seat and the spacings (the
// station data does so when it is loaded, for its number of seats); a Custom layout lists them
// and may sell more than one seat per purchase (seatMultiplier).
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/CardinalDirections.h"
#include "Game/Abstraction/Enums.h"
#include "Game/Station/StationEnumNames.h"

namespace Game::Station::Seats {

class SeatSettings {
public:
    enum class SeatPositionType : int32_t { Algorithm = 0, Custom = 1 };

    template <class V>
    void Fields(V& v) {
        v("type", type)("orientation", orientation)("firstSeat", firstSeat)("rowSpacing", rowSpacing)(
            "columnSpacing", columnSpacing)("seatsPerRow", seatsPerRow)("seatsPositions", seatsPositions)(
            "seatMultiplier", seatMultiplier)("startFromMiddle", startFromMiddle)("seatDirections", seatDirections);
    }

    const std::vector<Engine::Core::Vec3Int>& SeatPositions() const { return seatsPositions; }
    // Seats added by one purchase: the multiplier of a Custom layout, else 1.
    int32_t SeatMultiplier() const { return type == SeatPositionType::Custom ? seatMultiplier : 1; }
    bool IsCustom() const { return type == SeatPositionType::Custom; }
    int32_t MaxSeats() const { return maxSeats; }
    void SetMaxSeats(int32_t n) { maxSeats = n; }
    // The facing of a seat's student; North without a direction for it; std::out_of_range for
    // a direction outside the eight.
    Engine::Core::Vec3 GetSeatDirection(int32_t index) const;
    // The editor's check: a multiplier of 1, or one that divides maxSeats.
    bool ValidateSeatMultiplier() const;
    // Fills an Algorithm layout's maxSeats cells row by row (a Custom layout keeps its list).
    // With startFromMiddle and at least two seats a row, the first two of every row swap, so
    // with three a row the middle one comes first. Nothing for fewer than one seat a row.
    void CalculateSeats();

    void SetCustom(std::vector<Engine::Core::Vec3Int> cells, int32_t multiplier = 1) {
        type = SeatPositionType::Custom;
        seatsPositions = std::move(cells);
        seatMultiplier = multiplier;
    }
    void SetAlgorithm(Engine::Core::Vec3Int first, Abstraction::Enums::Orientation o, int32_t perRow, int32_t rows,
                      int32_t columns, bool fromMiddle) {
        type = SeatPositionType::Algorithm;
        firstSeat = first;
        orientation = o;
        seatsPerRow = perRow;
        rowSpacing = rows;
        columnSpacing = columns;
        startFromMiddle = fromMiddle;
    }
    void SetSeatDirections(std::vector<Abstraction::CardinalDirections> d) { seatDirections = std::move(d); }
    int32_t RawSeatMultiplier() const { return seatMultiplier; }

private:
    SeatPositionType type = SeatPositionType::Algorithm;
    Abstraction::Enums::Orientation orientation = Abstraction::Enums::Orientation::Horizontal;
    Engine::Core::Vec3Int firstSeat{};
    int32_t rowSpacing = 2;
    int32_t columnSpacing = 2;
    int32_t seatsPerRow = 3;
    std::vector<Engine::Core::Vec3Int> seatsPositions;
    int32_t seatMultiplier = 1;
    bool startFromMiddle = true;
    int32_t maxSeats = 0;
    std::vector<Abstraction::CardinalDirections> seatDirections;
};

}  // namespace Game::Station::Seats

ACADEMY_ENUM_NAMES(Game::Station::Seats::SeatSettings::SeatPositionType,
                   {Game::Station::Seats::SeatSettings::SeatPositionType::Algorithm, "Algorithm"},
                   {Game::Station::Seats::SeatSettings::SeatPositionType::Custom, "Custom"});
