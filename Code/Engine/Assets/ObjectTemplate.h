#pragma once
// A data asset holding one object in the scene files' form, with its children and components
// (Data/Templates): pictures that a component makes at run time, such as a classroom's booster
// or teacher. It is built once when the assets resolve, so a broken template stops the load
// with the scene files' messages (file, object, field). A template references its own objects
// ("./Child") and data assets, never objects of a scene.
//   {"type": "ObjectTemplate", "name": "Template.Booster", "object": {"name": "Booster", ...}}
//
// Copies are plain Scene::Instantiate copies of a prototype that the template builds into
// each scene on first use, under the inactive root "ObjectTemplates" (so the prototype's
// components are never created, and it goes with its scene).
#include <string>
#include <string_view>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"

namespace Engine::Assets {

// The object's definition as read, with the assets its references name.
struct ObjectDefinition {
    Json json;
    const AssetDatabase* assets = nullptr;
};

template <>
struct Codec<ObjectDefinition> {
    static void Read(const Json& j, ObjectDefinition& out, ReadContext& ctx, const std::string& f) {
        if (!j.is_object()) ctx.Fail(f, "expected an object");
        out.json = j;
        out.assets = ctx.assets;
    }
};

class ObjectTemplate final : public DataAsset {
public:
    // The inactive root that holds the prototypes of a scene.
    static constexpr const char* HolderName = "ObjectTemplates";

    template <class V>
    void Fields(V& v) {
        v.Required("object", definition);
    }

    // Builds the object once, away from any running scene; throws LoadError naming this file.
    void OnLoaded() override;

    // A copy under parent (null: a root of the scene) with its root at a world position; its
    // components are created before this returns, already in place.
    Core::SceneObject& Instantiate(Core::Scene& scene, Core::SceneObject* parent, Core::Vec3 worldPosition) const;

    // This template's prototype in scene, built on first use.
    Core::SceneObject& Prototype(Core::Scene& scene) const;
    // Whether the template's root object carries a component of that type (for data checks,
    // which need no scene for it).
    bool RootHasComponent(std::string_view type) const;

private:
    ObjectDefinition definition;
};

}  // namespace Engine::Assets
