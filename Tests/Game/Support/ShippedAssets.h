#pragma once
// Every shipped asset below Data/Assets, read and resolved once for a test suite, with the
// game's types registered.
#include <filesystem>
#include <memory>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/RegisterTypes.h"

namespace GameTestSupport {

inline std::unique_ptr<Engine::Assets::AssetDatabase> LoadShippedAssets() {
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    const std::filesystem::path root(ACADEMY_SOURCE_DATA);
    assets->LoadGameData(root, root.parent_path());
    assets->Resolve();
    return assets;
}

}  // namespace GameTestSupport
