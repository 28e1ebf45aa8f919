/*
 * Keeps the process-wide tables that lead from a type name, or a C++ type, to its factory, field
 * reader, cloner and methods. The templates in the header build the entries, the two Add methods
 * store them, and the Find methods return pointers into the tables, null for the unknown. Creating
 * the registry also connects scene cloning to the same component table.
 */
#include "Engine/Assets/TypeRegistry.h"

#include <stdexcept>

namespace Engine::Assets {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    // Capturing this is sound because the only registry is the static in Instance. A null result
    // tells the caller that the component's type is not registered.
    Core::Scene::SetClonerLookup([this](const Core::Component& c) -> const Core::ComponentCloner* {
        const ComponentType* t = FindComponent(std::type_index(typeid(c)));
        return t ? &t->cloner : nullptr;
    });
}

// Registering a type again under its name does nothing; a second name for it, or a second type
// under one name, throws. Both checks come before the first change to the tables.
void TypeRegistry::Add(std::type_index type, ComponentType t) {
    auto existing = componentNames.find(type);
    if (existing != componentNames.end()) {
        if (existing->second != t.name)
            throw std::logic_error("component type registered twice: " + existing->second + " and " + t.name);
        return;
    }
    if (components.count(t.name)) throw std::logic_error("two component types are named " + t.name);
    Core::TypeNames::Register(type, t.name);
    componentNames[type] = t.name;
    // The key is a copy made beforehand, because t is moved from in the same call.
    std::string key = t.name;
    const auto it = components.emplace(std::move(key), std::move(t)).first;
    // An unordered_map keeps its elements in place when it grows, and no entry is erased, so the
    // pointer stays good.
    componentsByType[type] = &it->second;
}

void TypeRegistry::Add(std::type_index type, AssetType t) {
    auto it = assets.find(t.name);
    if (it != assets.end()) return;  // registering again from a second layer init is harmless
    Core::TypeNames::Register(type, t.name);
    std::string key = t.name;
    assets.emplace(std::move(key), std::move(t));
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = components.find(std::string(name));
    return it == components.end() ? nullptr : &it->second;
}

const TypeRegistry::ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    auto it = componentsByType.find(type);
    return it == componentsByType.end() ? nullptr : it->second;
}

const BoundMethod* TypeRegistry::ComponentType::FindMethod(std::string_view method) const {
    for (const auto& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

const TypeRegistry::AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    auto it = assets.find(std::string(name));
    return it == assets.end() ? nullptr : &it->second;
}

}  // namespace Engine::Assets
