/*
 * Moves one generation track through its levels, by purchase in TryLevelUp or directly in
 * SetLevel. Both keep three things in step: currentLevel, the summed bonus held in modification,
 * and nextUpgrade, the row the next purchase buys. Listeners learn of a change through
 * levelChanged.
 */
#include "Game/Station/Progression/ActiveGenerationStationUpgrade.h"

#include <algorithm>

#include "Game/Station/Progression/StationTransactions.h"

namespace Game::Station::Progression {

ActiveGenerationStationUpgrade::ActiveGenerationStationUpgrade(const GenerationStationUpgradePreset& preset,
                                                               int32_t index, Abstraction::IResource* costResource,
                                                               Abstraction::IResource* pointResource)
    : preset(&preset),
      modification("level_upgrade_" + std::to_string(index), Abstraction::ModificationType::Add, 0),
      costResource(costResource),
      pointResource(pointResource),
      index(index) {
    if (!preset.Levels().empty()) nextUpgrade = preset.Levels().front();
}

bool ActiveGenerationStationUpgrade::TryLevelUp(Abstraction::IBank& bank, const std::string& stationId) {
    if (IsMax()) return false;
    const GenerationStationLevel next = nextUpgrade;
    // Both refusals come before any member changes, and the point check comes before the charge so
    // that a lack of points costs nothing.
    if (!StationTransactions::HasPoints(bank, pointResource, next.pointCost)) return false;
    const std::string reason = stationId + "_LevelUp";
    if (!StationTransactions::Charge(bank, costResource, next.upgradeCost, reason)) return false;
    ++currentLevel;
    modification.SetValue(modification.Value() + static_cast<float>(next.upgradeAmount));
    StationTransactions::Credit(bank, pointResource, next.pointBonus, reason);
    // currentLevel counts bought levels, so it is also the index of the next row: after the first
    // purchase it is 1 and Levels()[1] is next. At the last level nextUpgrade keeps its old row.
    if (!IsMax()) nextUpgrade = preset->Levels()[static_cast<size_t>(currentLevel)];
    levelChanged.Raise(this);
    return true;
}

void ActiveGenerationStationUpgrade::SetLevel(int32_t level, bool invokeEvent) {
    currentLevel = std::clamp(level, 0, LevelCount());
    if (invokeEvent) levelChanged.Raise(this);
    uint64_t bonus = 0;
    // Summed afresh from the first row, so repeated calls do not pile up: amounts 5, 10 and 20 at
    // level 2 give 15.
    for (int32_t i = 0; i < currentLevel; ++i) bonus += preset->Levels()[static_cast<size_t>(i)].upgradeAmount;
    modification.SetValue(static_cast<float>(bonus));
    if (!IsMax()) nextUpgrade = preset->Levels()[static_cast<size_t>(currentLevel)];
}

Engine::Render::Sprite* ActiveGenerationStationUpgrade::Icon() const {
    if (preset->Levels().empty()) return nullptr;
    const int32_t row = std::clamp(currentLevel - 1, 0, LevelCount() - 1);
    return preset->Levels()[static_cast<size_t>(row)].icon;
}

}  // namespace Game::Station::Progression
