#pragma once
// From type names (the "type" of scene and asset files) to factories and field readers.
// Each layer registers its types in one function (no static initialisers, which a static
// library would drop).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/TypeNames.h"

namespace Engine::Assets {

class TypeRegistry {
public:
    struct ComponentType {
        std::string name;
        std::function<std::unique_ptr<Core::Component>()> create;
        std::function<void(Core::Component&, JsonReader&)> read;
        Core::ComponentCloner cloner;
    };
    struct AssetType {
        std::string name;
        std::function<std::unique_ptr<DataAsset>()> create;
        std::function<void(DataAsset&, JsonReader&)> read;
    };

    static TypeRegistry& Instance();

    template <class T>
    void RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Core::Component, T>);
        ComponentType t;
        t.name = name;
        t.create = [] { return std::unique_ptr<Core::Component>(std::make_unique<T>()); };
        t.read = [](Core::Component& c, JsonReader& r) {
            if constexpr (HasFields<T>) static_cast<T&>(c).Fields(r);
        };
        t.cloner.create = t.create;
        t.cloner.copyFields = [](const Core::Component& from, Core::Component& to, const Core::CloneMap& map) {
            CopyFields(static_cast<const T&>(from), static_cast<T&>(to), map);
        };
        Add(std::type_index(typeid(T)), std::move(t));
    }

    template <class T>
    void RegisterAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        AssetType t;
        t.name = name;
        t.create = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
        t.read = [](DataAsset& a, JsonReader& r) {
            if constexpr (HasFields<T>) static_cast<T&>(a).Fields(r);
        };
        Add(std::type_index(typeid(T)), std::move(t));
    }

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const AssetType* FindAsset(std::string_view name) const;

private:
    TypeRegistry();
    void Add(std::type_index type, ComponentType t);
    void Add(std::type_index type, AssetType t);

    std::unordered_map<std::string, ComponentType> components;
    std::unordered_map<std::type_index, std::string> componentNames;
    std::unordered_map<std::string, AssetType> assets;
};

}  // namespace Engine::Assets
