#pragma once
// The data rules of the shell's navigation: every tab and side button the game scene configures
// names a registered class whose contracts and workspace the scene holds, and every layout the
// bar, the side menu and their buttons are built from holds the elements they look up.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"

namespace Engine::Core {
class Scene;
}
namespace Engine::UI {
class UiContext;
}

namespace Game::Core::UI::Navigation {

// The violations of one scene, with its layouts read through `ui`.
std::vector<std::string> CheckNavigation(const Engine::Core::Scene& scene, Engine::UI::UiContext& ui);

// The violations of the layouts shipped for every side-button class.
std::vector<std::string> CheckShippedSideLayouts(Engine::UI::UiContext& ui);

void RegisterNavigationChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Core::UI::Navigation
