#pragma once
// Builds scenes from scene files (Data/Scenes/<Name>.json):
//   {"name": "Game", "objects": [ {"name": ..., "active": true, "position": [x, y, z],
//     "rotation": degrees, "scale": [x, y, z], "components": [{"type": ..., fields}],
//     "children": [...]}, {"include": "Shared/Splash.json"} ]}
// An include names a file below the scenes folder holding one object or a list of them.
// The scene comes back built but not created; the application creates it.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Application.h"

namespace Engine::Assets {

class AssetDatabase;

class SceneLoader {
public:
    SceneLoader(const AssetDatabase& assets, std::filesystem::path scenesRoot);

    std::unique_ptr<Core::Scene> LoadByName(Core::Application& app, const std::string& name) const;
    std::unique_ptr<Core::Scene> LoadFile(Core::Application& app, const std::filesystem::path& file) const;
    std::unique_ptr<Core::Scene> LoadText(Core::Application& app, std::string_view text, const std::string& label) const;

    // Builds one object of the scene files' form (no includes) into scene under parent (null: a
    // root), its "./" references starting at that object; references are resolved before it
    // returns. Errors are the scene files' messages, under label.
    static Core::SceneObject& BuildObject(const AssetDatabase& assets, Core::Scene& scene, Core::SceneObject* parent,
                                          const Json& definition, const std::string& label);

    // Lets Application::LoadSceneAsync find scenes by name through this loader (which must
    // outlive the application's use of it).
    void Install(Core::Application& app) const;

private:
    const AssetDatabase& assets;
    std::filesystem::path root;
};

}  // namespace Engine::Assets
