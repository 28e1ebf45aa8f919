#include "Engine/Assets/ObjectTemplate.h"

#include <optional>

#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"

namespace Engine::Assets {

void ObjectTemplate::OnLoaded() {
    if (!definition.assets) throw LoadError(SourceFile(), AssetName(), "object", "the template was not read from a file");
    // A scene needs an application; the game loads its assets before it makes one, and this
    // one lives only while the check runs.
    std::optional<Core::Application> standIn;
    if (!Core::Application::TryCurrent()) standIn.emplace();
    Core::Scene check(Core::Application::Current(), AssetName());
    check.BeginBuild();
    SceneLoader::BuildObject(*definition.assets, check, nullptr, definition.json, SourceFile());
}

Core::SceneObject& ObjectTemplate::Prototype(Core::Scene& scene) const {
    Core::SceneObject* holder = scene.Find(HolderName);
    if (!holder) {
        holder = &scene.CreateObject(HolderName);
        holder->SetActive(false);
    }
    // One folder per template, since two templates may name their objects alike.
    for (const auto& folder : holder->Children())
        if (folder->Name() == AssetName() && !folder->Children().empty()) return *folder->Children().front();
    auto& folder = scene.CreateObject(AssetName(), holder);
    return SceneLoader::BuildObject(*definition.assets, scene, &folder, definition.json, SourceFile());
}

bool ObjectTemplate::RootHasComponent(std::string_view type) const {
    // The definition was checked when the assets resolved: components are objects with a type.
    const auto components = definition.json.find("components");
    if (components == definition.json.end() || !components->is_array()) return false;
    for (const auto& c : *components)
        if (c.is_object() && c.value("type", std::string()) == type) return true;
    return false;
}

Core::SceneObject& ObjectTemplate::Instantiate(Core::Scene& scene, Core::SceneObject* parent,
                                               Core::Vec3 worldPosition) const {
    Core::SceneObject& prototype = Prototype(scene);
    // The copy takes the prototype's local position, so that is set to where the copy stands
    // under its parent before the copy's components are created.
    prototype.GetTransform().SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(worldPosition)
                                                     : worldPosition);
    return scene.Instantiate(prototype, parent);
}

}  // namespace Engine::Assets
