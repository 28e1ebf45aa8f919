#pragma once
// A classroom's level table: presets of majorLevelBreakpoint levels each, the points that
// gate and reward them, and the passive upgrades the exam-bonus levels reach. Levels run from
// 1 to TotalLevel; level 1 is the start and is never bought.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/ClassLevel.h"
#include "Game/Station/Progression/ClassLevelPreset.h"
#include "Game/Station/Progression/ClassPassiveUpgrade.h"

namespace Game::Station::Progression {

class ClassUpgrade {
public:
    // The levels of a block are numbered in tens whatever the breakpoint says; the data
    // check keeps the breakpoint at this value.
    static constexpr int32_t LevelsPerBlock = 10;

    template <class V>
    void Fields(V& v) {
        v("costResource", costResource)("pointsResource", pointsResource)("majorLevelBreakpoint", majorLevelBreakpoint)(
            "classLevels", classLevels)("passiveUpgrades", passiveUpgrades);
    }

    // Level data with the reason classId + "_LevelUp"; beyond TotalLevel a warning and false.
    bool TryGetLevelData(int32_t level, const std::string& classId, ClassLevel& levelData) const;
    // The point gate (nothing charged when it fails), the charge, then the points credit.
    bool TryLevelUp(int32_t level, Abstraction::IBank& bank, const std::string& classId, ClassLevel& levelData) const;
    // The data of levels 2 .. min(level, TotalLevel + 1) in order (empty below 2); an entry of
    // a level without data stays empty.
    std::vector<ClassLevel> GetTotalUpgradesForLevel(int32_t level, const std::string& classId) const;

    int32_t TotalLevel() const { return majorLevelBreakpoint * static_cast<int32_t>(classLevels.size()); }
    int32_t GetMajorLevel(int32_t level) const { return majorLevelBreakpoint == 0 ? 0 : level / majorLevelBreakpoint; }
    int32_t MajorLevelBreakpoint() const { return majorLevelBreakpoint; }
    Core::Data::ResourceData* CostResource() const { return costResource; }
    Core::Data::ResourceData* PointsResource() const { return pointsResource; }
    const std::vector<ClassLevelPreset>& ClassLevels() const { return classLevels; }
    const std::vector<ClassPassiveUpgrade>& PassiveUpgrades() const { return passiveUpgrades; }

    void Set(Core::Data::ResourceData* cost, Core::Data::ResourceData* points, std::vector<ClassLevelPreset> presets,
             int32_t breakpoint = 10) {
        costResource = cost;
        pointsResource = points;
        classLevels = std::move(presets);
        majorLevelBreakpoint = breakpoint;
    }
    void SetPassiveUpgrades(std::vector<ClassPassiveUpgrade> upgrades) { passiveUpgrades = std::move(upgrades); }

private:
    Core::Data::ResourceData* costResource = nullptr;
    Core::Data::ResourceData* pointsResource = nullptr;
    int32_t majorLevelBreakpoint = 10;
    std::vector<ClassLevelPreset> classLevels;
    std::vector<ClassPassiveUpgrade> passiveUpgrades;
};

}  // namespace Game::Station::Progression
