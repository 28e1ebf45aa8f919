#pragma once
// A processing-time (or wander-time) upgrade table. Level 1 is the base time and has no row;
// level L (L >= 2) is row L - 2, so the highest level is the number of rows + 1. Every level
// changes the time by the same amount, processingTimeUpgrade seconds (the sign is the data's).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/ProcessingTimeLevel.h"

namespace Game::Station::Progression {

class ProcessingTimeUpgrade {
public:
    template <class V>
    void Fields(V& v) {
        v("costResource", costResource)("pointResource", pointResource)("processingTimeUpgrade", processingTimeUpgrade)(
            "levels", levels);
    }

    bool TryGetUpgradeLevel(int32_t level, ProcessingTimeLevel& data) const;
    // The point gate, the charge (reason stationId + "_TimeUpgrade"), the point bonus.
    bool TryUpgradeProcessingTime(Abstraction::IBank& bank, int32_t level, const std::string& stationId,
                                  ProcessingTimeLevel& data) const;
    int32_t GetMaxUpgradeLevel() const { return static_cast<int32_t>(levels.size()) + 1; }
    // The time change of every level from 2 up to level that the table holds; 0 below 2.
    float GetTotalUpgradeForLevel(int32_t level) const;

    Core::Data::ResourceData* CostResource() const { return costResource; }
    Core::Data::ResourceData* PointResource() const { return pointResource; }
    float TimeChange() const { return processingTimeUpgrade; }
    const std::vector<ProcessingTimeLevel>& Levels() const { return levels; }

    void Set(Core::Data::ResourceData* cost, float change, std::vector<ProcessingTimeLevel> rows) {
        costResource = cost;
        processingTimeUpgrade = change;
        levels = std::move(rows);
    }

private:
    Core::Data::ResourceData* costResource = nullptr;
    Core::Data::ResourceData* pointResource = nullptr;
    float processingTimeUpgrade = 0;
    std::vector<ProcessingTimeLevel> levels;
};

}  // namespace Game::Station::Progression
