#pragma once
// Data checks of the station menus (academy --check-data): every station of the station manager
// carries a StationUiHandler over its own state, and a floor click bound to that handler's
// OpenUi; station names are unique among main and side stations (ignoring case, as station
// look-ups do), since they key the menus' handler map; and each menu the station menus' manager
// refers to builds from its layout (a layout lacking an element the menu looks up fails the
// build with the error that names the file and the element).
#include <string>
#include <vector>

#include "Engine/UI/UiContext.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station {
class StudentStationManager;
}

namespace Game::Station::UI {

class StationsUiManager;

std::vector<std::string> CheckStationHandlers(const StudentStationManager& stations);
// Builds each referenced menu on a scratch document of `context` (the scene's menus are left
// built; the check's scene is thrown away).
std::vector<std::string> CheckStationMenuLayouts(StationsUiManager& menus, Engine::UI::UiContext& context);

void RegisterStationMenuChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::UI
