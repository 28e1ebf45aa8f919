#pragma once
// The store's data rules ("store"): the catalogue fills the store screen's cards (5 gem, 4 gold,
// 3 honor-point and 4 dog-biscuit offers, at most 4 crates), no bundle has more rows than its
// card (5) and no crate table more than 5 rows, each crate's chances sum to 100 %, the first VIP
// offer is the ad-free one and no other VIP offer holds RemoveAds (the screen has one fixed
// ad-free card), and every product has exactly one icon. Every crate offer has its pictures in
// the crate opening, and the store's layouts hold every element the store screen, its fixed
// cards and the cards it builds at its first show look up, so a missing one fails the check
// rather than a showing.
#include <filesystem>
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

namespace Game::Store::UI {

// What the scene's store and store screen break; sceneFile names the scene in the messages.
std::vector<std::string> CheckStoreScene(const Engine::Core::Scene& scene, const std::string& sceneFile);

// What the crate opening lacks for the catalogue's crates: a cratesSprites row per crate offer
// with its three pictures, present below dataRoot.
std::vector<std::string> CheckCrateOpeningScene(const Engine::Core::Scene& scene, const std::string& sceneFile,
                                                const std::filesystem::path& dataRoot);

class StoreMenu;

// The elements the store screen's layouts lack: the screen is built into a scratch document
// (its sections and fixed cards look theirs up), then one card of each card layout. Each
// message names the layout file and the element. The screen must not have been built before.
std::vector<std::string> CheckStoreLayouts(StoreMenu& menu, Engine::UI::UiContext& context);

void RegisterStoreChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Store::UI
