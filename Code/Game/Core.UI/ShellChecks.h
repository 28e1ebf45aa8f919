#pragma once
// The shell's data rules: every shell layout holds the elements its screen or part looks up, and
// the store's catalogue holds a VIP offer with the offline-time product for the offline earnings
// dialog to offer.
#include <string>
#include <vector>

namespace Engine::Core {
class Scene;
}
namespace Engine::UI {
class UiContext;
}
namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Core::UI {

struct LayoutNeeds {
    std::string file;  // below Data/UI
    std::vector<std::string> elements;
};

// The shared parts' layouts, whatever screen places them.
const std::vector<LayoutNeeds>& SharedLayoutNeeds();

// What a scene's shell screens lack: elements of their layouts (the files below Data/UI read
// through context) and, with an offline earnings dialog, a VIP offer with offline time in the
// store's catalogue. sceneFile names the scene in the messages.
std::vector<std::string> CheckShellScene(const Engine::Core::Scene& scene, const std::string& sceneFile,
                                         Engine::UI::UiContext& context);

void RegisterShellChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Core::UI
