#pragma once
// The generation menus' navigation arrows: shown once more than one side room is unlocked. The
// side rooms are counted at each load until that happens; from then on the arrows stay shown
// without counting again (a side room is never locked again).
#include "Game/Abstraction/Station/IStudentStationManager.h"

namespace Game::Station::UI {

class StationNavigationUI;

class SideRoomArrows {
public:
    void SetStationManager(Abstraction::Station::IStudentStationManager* manager) { stationManager = manager; }
    // Counts when needed and shows or hides the navigation's two arrows.
    void Check(StationNavigationUI& navigation);
    int UnlockedSideRooms() const { return unlockedSideRooms; }

private:
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    int unlockedSideRooms = 0;
};

}  // namespace Game::Station::UI
