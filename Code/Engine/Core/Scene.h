#pragma once
// A scene: a forest of scene objects and the list of their components in creation order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/PhaseList.h"
#include "Engine/Core/SceneObject.h"

namespace Engine::Core {

class Application;

// Maps an original object to its copy while a subtree is copied, so references that point
// inside the copied subtree can be redirected to the copies.
class CloneMap {
public:
    void Add(const SceneObject* from, SceneObject* to) { objects.push_back({from, to}); }
    void Add(const Component* from, Component* to) { comps.push_back({from, to}); }
    SceneObject* Map(const SceneObject* o) const;
    Component* Map(const Component* c) const;

private:
    std::vector<std::pair<const SceneObject*, SceneObject*>> objects;
    std::vector<std::pair<const Component*, Component*>> comps;
};

// How a component type is copied: a fresh instance, then its fields copied from the original
// (set by the type registry for every registered type).
struct ComponentCloner {
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(const Component& from, Component& to, const CloneMap& map)> copyFields;
};

class Scene {
public:
    Scene(Application& app, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    Application& App() const { return *app; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    // An object by its path from the root ("Lobby/Desk"); null when absent.
    SceneObject* Find(std::string_view path) const;

    // Copies an object with its children and components under parent (null: the root). The
    // copy's components are constructed and created before this returns; references between
    // objects of the copied subtree point to the copies.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

    // Deferred to the end of the frame. Destroying a component alone is supported too.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // While a scene is being built, components are constructed but not created.
    void BeginBuild() { building = true; }
    // Creates the components built so far: lowest CreationOrder first, then in build order.
    void EndBuild();
    bool IsBuilding() const { return building; }

    // The first active component of type T (see Component::IsActiveInScene), or any with
    // includeInactive.
    template <class T>
    T* FindFirst(bool includeInactive = false) const;
    template <class T>
    void FindAll(std::vector<T*>& out, bool includeInactive = false) const;
    // Calls fn on every component that is not being destroyed, in creation order.
    void ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive = false) const;

    size_t ComponentCount() const { return components.size(); }
    bool IsUnloading() const { return unloading; }

    // Registered by the type registry so Instantiate can copy component fields.
    static void SetClonerLookup(std::function<const ComponentCloner*(const Component&)> lookup);

    // Frame phases, driven by the application.
    void RunFirstRuns();
    void RunFixedStep();
    void RunFrame();
    void RunAfterFrame();
    void RunFocus(bool hasFocus);
    void RunBackground(bool inBackground);
    void FlushDestroyed();
    // Destroys everything now (used when a replaced scene ends).
    void DestroyAll();
    void MarkUnloading() { unloading = true; }

private:
    friend class SceneObject;
    friend class Component;

    void Register(Component& c);
    void Create(Component& c);
    void CreateTree(SceneObject& o);
    void ApplyActive(Component& c);
    // Puts c into the phase lists its state calls for, and out of the others; called whenever
    // c is created, enabled, disabled, first run, marked for destruction or found without a step.
    void UpdatePhases(Component& c);
    PhaseList& PhaseOf(uint8_t step);
    template <class Hook>
    void RunSteps(uint8_t step, Hook hook, const char* phase);
    void MarkDestroy(SceneObject& o);
    void DisableNow(Component& c);
    void DestroyNow(Component& c);
    void RemoveDestroyedObjects(const std::vector<SceneObject*>& objects);
    SceneObject& CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& map,
                           std::vector<std::pair<const Component*, std::unique_ptr<Component>>>& made);

    Application* app;
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> components;  // attach order, for searches
    std::vector<Component*> running;     // creation order, for focus and background changes
    // What each phase visits, in creation order: the first runs of the active, enabled
    // components that have not first run; each step of those that have and override it.
    PhaseList firstRuns;
    PhaseList fixedSteps;
    PhaseList frameSteps;
    PhaseList afterFrameSteps;
    uint64_t nextCreationNumber = 0;
    std::vector<SceneObject*> destroyQueue;
    std::vector<Component*> componentDestroyQueue;
    bool building = false;
    bool unloading = false;
};

template <class T>
T* Scene::FindFirst(bool includeInactive) const {
    for (Component* c : components) {
        if (c->destroyPending) continue;
        if (!includeInactive && !c->IsActiveInScene()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}

template <class T>
void Scene::FindAll(std::vector<T*>& out, bool includeInactive) const {
    for (Component* c : components) {
        if (c->destroyPending) continue;
        if (!includeInactive && !c->IsActiveInScene()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
}

}  // namespace Engine::Core
