/*
 * Loads the game data once, at construction, and builds scenes from it on request. Each scene, or
 * the error that stopped it, is kept under its file name or given name. Both scene builders share
 * the same two maps, so a name is tried once, whichever of them gets it first.
 */
#include "Game/DataCheck/DataCheckContext.h"

#include "Engine/Assets/SceneLoader.h"
#include "Engine/World/MapFiles.h"
#include "Game/RegisterTypes.h"

namespace Game::DataCheck {

DataCheckContext::DataCheckContext(std::filesystem::path root)
    : dataRoot(std::move(root)), app(std::make_unique<Engine::Core::Application>()) {
    Game::RegisterTypes();
    assets.LoadGameData(dataRoot, dataRoot.parent_path());
    assets.Resolve();
    // The map files are handed a pointer to the assets member, which is declared before app and so
    // outlives it.
    Engine::World::MapFiles::Of(*app).Configure(dataRoot, &assets);
}

DataCheckContext::~DataCheckContext() {
    // The scenes go before the application they were built for.
    scenes.clear();
    cache.clear();
}

Engine::Core::Scene* DataCheckContext::Scene(const std::string& file) {
    if (auto it = scenes.find(file); it != scenes.end()) return it->second.get();
    // A failed file is not tried again: the caller gets null and finds the reason through
    // SceneError.
    if (sceneErrors.count(file)) return nullptr;
    try {
        Engine::Assets::SceneLoader loader(assets, dataRoot / "Scenes");
        auto scene = loader.LoadFile(*app, dataRoot / "Scenes" / file);
        return scenes.emplace(file, std::move(scene)).first->second.get();
    } catch (const std::exception& e) {
        sceneErrors[file] = e.what();
        return nullptr;
    }
}

Engine::Core::Scene* DataCheckContext::SceneFromText(const std::string& name, const std::string& text) {
    if (auto it = scenes.find(name); it != scenes.end()) return it->second.get();
    if (sceneErrors.count(name)) return nullptr;
    try {
        Engine::Assets::SceneLoader loader(assets, dataRoot / "Scenes");
        auto scene = loader.LoadText(*app, text, name);
        return scenes.emplace(name, std::move(scene)).first->second.get();
    } catch (const std::exception& e) {
        sceneErrors[name] = e.what();
        return nullptr;
    }
}

const std::string& DataCheckContext::SceneError(const std::string& file) const {
    // Static, so the returned reference stays valid when no error is kept.
    static const std::string none;
    auto it = sceneErrors.find(file);
    return it == sceneErrors.end() ? none : it->second;
}

}  // namespace Game::DataCheck
