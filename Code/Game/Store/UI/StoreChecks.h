#pragma once
// The store's data rules ("store"): the catalogue fills the store screen's cards (5 gem, 4 gold,
// 3 honor-point and 4 dog-biscuit offers, at most 4 crates), no bundle has more rows than its
// card (5) and no crate table more than 5 rows, each crate's chances sum to 100 %, the first VIP
// offer is the ad-free one and no other VIP offer holds RemoveAds (the screen has one fixed
// ad-free card), and every product has exactly one icon.
#include <string>
#include <vector>

namespace Engine::Core {
class Scene;
}
namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Store::UI {

// What the scene's store and store screen break; sceneFile names the scene in the messages.
std::vector<std::string> CheckStoreScene(const Engine::Core::Scene& scene, const std::string& sceneFile);

void RegisterStoreChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Store::UI
