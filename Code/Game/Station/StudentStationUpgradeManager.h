#pragma once
// The history of station-wide modifications by type, kept for the developer menus: every
// modification added since the game started (nothing of it is saved).
#include <map>
#include <vector>

#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/Station/StationModificationType.h"

namespace Game::Station {

class StudentStationUpgradeManager {
public:
    StudentStationUpgradeManager();

    void Add(Abstraction::Station::StationModificationType type, Abstraction::IStatModification* modification);
    // True with the type's list (possibly empty) for a type of the enumeration.
    bool TryGetModification(Abstraction::Station::StationModificationType type,
                            const std::vector<Abstraction::IStatModification*>*& modifications) const;

private:
    std::map<Abstraction::Station::StationModificationType, std::vector<Abstraction::IStatModification*>>
        modificationHistory;
};

}  // namespace Game::Station
