#pragma once
// A station's seat purchase table. Level L is row L - 1: level 1 is the first purchase, which
// unlocks a locked station.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/SeatUnlockLevel.h"

namespace Game::Station::Progression {

class SeatUnlock {
public:
    template <class V>
    void Fields(V& v) {
        v("costResource", costResource)("pointResource", pointResource)("levels", levels);
    }

    // Row level - 1 with the table's resources; false and an empty row outside the rows.
    bool TryGetLevelData(int32_t level, SeatUnlockLevel& levelData) const;
    // Buys level currentLevel + 1: the point gate, the charge (reason stationName +
    // "_SeatUpgrade"), then the point bonus. False, with a warning naming what was missing,
    // when refused; nothing is charged then.
    bool TryUnlockSeat(int32_t currentLevel, Abstraction::IBank& bank, const std::string& stationName) const;
    static bool CheckPointGate(const SeatUnlockLevel& levelData, Abstraction::IBank& bank);
    static void CheckPointBonus(Abstraction::IBank& bank, const SeatUnlockLevel& levelData,
                                const std::string& stationName);
    // The editor's check: exactly maxSeats rows (recorded as MaxLevels).
    bool ValidateLevels(int32_t maxSeats);

    Core::Data::ResourceData* CostResource() const { return costResource; }
    Core::Data::ResourceData* PointResource() const { return pointResource; }
    const std::vector<SeatUnlockLevel>& Levels() const { return levels; }
    int32_t MaxLevels() const { return maxLevels; }

    void SetLevels(std::vector<SeatUnlockLevel> rows) { levels = std::move(rows); }
    void SetResources(Core::Data::ResourceData* cost, Core::Data::ResourceData* points) {
        costResource = cost;
        pointResource = points;
    }

private:
    Core::Data::ResourceData* costResource = nullptr;
    Core::Data::ResourceData* pointResource = nullptr;
    std::vector<SeatUnlockLevel> levels;
    int32_t maxLevels = 0;
};

}  // namespace Game::Station::Progression
