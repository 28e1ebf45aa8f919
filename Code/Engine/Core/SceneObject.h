#pragma once
// A node of a scene: a name, an active flag, a transform, children and components.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Core/Transform.h"

namespace Engine::Core {

class Component;
class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    Scene& GetScene() const { return *scene; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Raises the enable/disable (and first creation) callbacks of the affected components.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyPending; }

    SceneObject* Parent() const { return parent; }
    // Moves this object under another (null: to the scene root). With worldPositionStays the
    // world position is kept, otherwise the local values are.
    void SetParent(SceneObject* newParent, bool worldPositionStays = false);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    size_t ChildCount() const { return children.size(); }
    SceneObject* Child(size_t i) const { return children[i].get(); }
    // A descendant by a path of names separated by '/'; null when absent.
    SceneObject* Find(std::string_view path) const;
    // Path from the scene root, names joined with '/'.
    std::string Path() const;
    bool IsDescendantOf(const SceneObject& other) const;

    template <class T, class... A>
    T& AddComponent(A&&... args);
    // Attaches a component made elsewhere (the scene loader's factories).
    Component& AttachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

private:
    friend class Scene;
    friend class Component;
    void UpdateHierarchyActive(bool parentActive);

    Scene* scene;
    std::string name;
    Transform transform;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyPending = false;
    // Scene::FlushDestroyed's marks while it removes a batch of destroyed objects.
    enum FlushMark : uint8_t { Unmarked, InBatch, Leaving };
    FlushMark flushMark = Unmarked;
    size_t flushSlot = 0;
};

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (!includeInactive && !o->activeInHierarchy) continue;
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& c : children)
        if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    GetComponents(out);
    for (const auto& c : children) c->GetComponentsInChildren(out, includeInactive);
}

}  // namespace Engine::Core

#include "Engine/Core/Component.h"

namespace Engine::Core {
template <class T, class... A>
T& SceneObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(AttachComponent(std::make_unique<T>(std::forward<A>(args)...)));
}
}  // namespace Engine::Core
