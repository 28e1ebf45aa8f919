/*
 * Keeps the added modification pointers in one list per type, in the order they came, and lends
 * out the stored list itself, so a reader sees later additions too.
 */
#include "Game/Station/StudentStationUpgradeManager.h"

namespace Game::Station {

using Abstraction::Station::StationModificationType;

StudentStationUpgradeManager::StudentStationUpgradeManager() {
    // Indexing the map creates an empty list for the type, so a lookup before the first Add
    // succeeds.
    for (int32_t t = static_cast<int32_t>(StationModificationType::IncomeBoost);
         t <= static_cast<int32_t>(StationModificationType::RegistrationFee); ++t)
        modificationHistory[static_cast<StationModificationType>(t)];
}

void StudentStationUpgradeManager::Add(StationModificationType type, Abstraction::IStatModification* modification) {
    modificationHistory[type].push_back(modification);
}

bool StudentStationUpgradeManager::TryGetModification(
    StationModificationType type, const std::vector<Abstraction::IStatModification*>*& modifications) const {
    const auto it = modificationHistory.find(type);
    modifications = it == modificationHistory.end() ? nullptr : &it->second;
    return modifications != nullptr;
}

}  // namespace Game::Station
