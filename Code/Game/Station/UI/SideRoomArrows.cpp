/*
 * Counts the unlocked stations in the manager's side list and sets the visibility of both arrows
 * from that count, which it keeps for the next call.
 */
#include "Game/Station/UI/SideRoomArrows.h"

#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Station/UI/StationNavigationUI.h"

namespace Game::Station::UI {

void SideRoomArrows::Check(StationNavigationUI& navigation) {
    if (unlockedSideRooms > 1) return;
    int count = 0;
    // Without a manager the count stays 0, so both arrows are hidden.
    if (stationManager)
        for (auto* station : stationManager->SideStations())
            if (station && station->State() && station->State()->IsUnlocked()) ++count;
    unlockedSideRooms = count;
    using Framework::Core::UI::Documents::UiExtensions;
    UiExtensions::SetVisible(navigation.PrevButton(), count > 1);
    UiExtensions::SetVisible(navigation.NextButton(), count > 1);
}

}  // namespace Game::Station::UI
