#pragma once
// What the data checks read: every data asset, the game scene built from its file (not
// created: no component has run), the walking legs the features contribute, and a cache where
// a feature keeps what it has worked out once (the map's cells) for all its rules.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Math.h"

namespace Game::DataCheck {

// One leg a walking actor is sent along: from a cell to the next destination.
struct Leg {
    Engine::Core::Vec3Int from{};
    Engine::Core::Vec3Int to{};
    // Where the leg comes from, for the report ("StudentManager spawnPath[1] to [2]").
    std::string what;
};

class DataCheckContext {
public:
    // Reads every asset below dataRoot/Assets (throws Engine::Assets::LoadError). The map files
    // are read from dataRoot too.
    explicit DataCheckContext(std::filesystem::path dataRoot);
    DataCheckContext(const DataCheckContext&) = delete;
    DataCheckContext& operator=(const DataCheckContext&) = delete;
    ~DataCheckContext();

    const std::filesystem::path& DataRoot() const { return dataRoot; }
    const Engine::Assets::AssetDatabase& Assets() const { return assets; }
    Engine::Core::Application& App() { return *app; }

    // A scene built from a file below Scenes (once; null when it cannot be built, with the
    // error kept for SceneError).
    Engine::Core::Scene* Scene(const std::string& file);
    const std::string& SceneError(const std::string& file) const;
    // A scene built from text, kept under a name.
    Engine::Core::Scene* SceneFromText(const std::string& name, const std::string& text);

    std::vector<Leg>& Legs() { return legs; }

    // What a feature works out once for its rules.
    template <class T>
    T& Cache(const std::function<T()>& make) {
        auto& slot = cache[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>(make());
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

private:
    std::filesystem::path dataRoot;
    Engine::Assets::AssetDatabase assets;
    std::unique_ptr<Engine::Core::Application> app;
    std::unordered_map<std::string, std::unique_ptr<Engine::Core::Scene>> scenes;
    std::unordered_map<std::string, std::string> sceneErrors;
    std::vector<Leg> legs;
    std::unordered_map<std::type_index, std::any> cache;
};

}  // namespace Game::DataCheck
