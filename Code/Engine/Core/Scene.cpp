/*
 * Owns a tree of objects and takes their components through creation, enabling, the frame phases
 * and destruction. ApplyActive brings a component in line with its flags and its object's state,
 * and UpdatePhases then puts it on the phase lists that the Run methods walk. Destroy marks and
 * queues, while FlushDestroyed later runs the callbacks and frees the memory. While building is
 * set, components are registered but not started, so that EndBuild or Instantiate can start them
 * once the tree is complete.
 */
#include "Engine/Core/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

namespace Engine::Core {

namespace {
std::function<const ComponentCloner*(const Component&)>& ClonerLookup() {
    // Built on first use, so it can be set before any scene exists, and shared by all scenes.
    static std::function<const ComponentCloner*(const Component&)> lookup;
    return lookup;
}
}  // namespace

SceneObject* CloneMap::Map(const SceneObject* o) const {
    for (const auto& [from, to] : objects)
        if (from == o) return to;
    // Null tells the caller that the object lies outside the copied subtree.
    return nullptr;
}

Component* CloneMap::Map(const Component* c) const {
    for (const auto& [from, to] : comps)
        if (from == c) return to;
    return nullptr;
}

void Scene::SetClonerLookup(std::function<const ComponentCloner*(const Component&)> lookup) {
    ClonerLookup() = std::move(lookup);
}

Scene::Scene(Application& app, std::string name) : app(&app), name(std::move(name)) {}

Scene::~Scene() { DestroyAll(); }

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, std::move(objectName));
    SceneObject& ref = *obj;
    ref.parent = parent;
    (parent ? parent->children : roots).push_back(std::move(obj));
    ref.activeInHierarchy = parent ? parent->activeInHierarchy : true;
    return ref;
}

// For "a/b/c" this finds a root "a" and asks it for "b/c". If that fails, the search goes on to
// the next root of the same name.
SceneObject* Scene::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->name != root || r->destroyPending) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Register(Component& c) {
    components.push_back(&c);
    if (!building) ApplyActive(c);
}

void Scene::Create(Component& c) {
    // Set before the callback, so a nested ApplyActive can't create the component twice. One whose
    // OnCreated throws still counts as created and can go on to be enabled.
    c.created = true;
    c.creationNumber = nextCreationNumber++;
    running.push_back(&c);
    try {
        c.OnCreated();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error("{} on '{}' failed while being created: {}", c.ComponentTypeName(), c.object->Name(), e.what());
    }
}

PhaseList& Scene::PhaseOf(uint8_t step) {
    switch (step) {
        case Component::FirstRunStep: return firstRuns;
        case Component::FixedStep: return fixedSteps;
        case Component::FrameStep: return frameSteps;
        default: return afterFrameSteps;
    }
}

// Compares the lists the component should be on with those it is on, and touches only the
// difference. After a first run, for example, the first-run bit leaves and the bits of the steps
// it has join.
void Scene::UpdatePhases(Component& c) {
    uint8_t wanted = 0;
    if (c.created && c.activeAndEnabled && !c.destroyPending) {
        constexpr uint8_t steps = Component::FixedStep | Component::FrameStep | Component::AfterFrameStep;
        // Until its first run is done, a component is on the first-run list alone, so no other
        // step reaches it earlier.
        wanted = c.firstRunDone ? static_cast<uint8_t>(steps & ~c.missingSteps) : uint8_t{Component::FirstRunStep};
    }
    const uint8_t changed = wanted ^ c.listedSteps;
    if (!changed) return;
    // Relies on the step values being successive single bits, with FirstRunStep the lowest.
    for (uint8_t step = Component::FirstRunStep; step <= Component::AfterFrameStep; step = static_cast<uint8_t>(step << 1)) {
        if (!(changed & step)) continue;
        if (wanted & step)
            PhaseOf(step).Add(c.creationNumber, c);
        else
            PhaseOf(step).Remove(c.creationNumber);
    }
    c.listedSteps = wanted;
}

void Scene::ApplyActive(Component& c) {
    if (building || c.destroyPending) return;
    if (!c.created) {
        // Creation waits until the object is first active. The component's own enabled flag isn't
        // asked, so a disabled component on an active object is still created.
        if (!c.object->activeInHierarchy) return;
        Create(c);
    }
    // Worked out after Create, because OnCreated may have disabled or destroyed the component, or
    // a nested call may already have enabled it.
    const bool want = c.enabledSelf && c.object->activeInHierarchy && !c.destroyPending;
    if (want == c.activeAndEnabled) return;
    // The flag and the lists change before the callback, so a callback that switches the component
    // again starts from a consistent state.
    c.activeAndEnabled = want;
    UpdatePhases(c);
    try {
        if (want) {
            c.OnEnabled();
        } else {
            // Routines end before OnDisabled runs, except one that is executing right now, which
            // ends when it next suspends.
            app->Routines().StopOwnedBy(&c);
            c.OnDisabled();
        }
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& e) {
        Log::Error("{} on '{}' failed while being {}: {}", c.ComponentTypeName(), c.object->Name(),
                   want ? "enabled" : "disabled", e.what());
    }
}

void Scene::CreateTree(SceneObject& o) {
    if (!o.activeInHierarchy) return;
    // Indexes, not iterators: the callbacks may add components or children, and a grown vector
    // would invalidate iterators.
    for (size_t i = 0; i < o.components.size(); ++i) ApplyActive(*o.components[i]);
    for (size_t i = 0; i < o.children.size(); ++i) CreateTree(*o.children[i]);
}

void Scene::EndBuild() {
    // Must come first, as ApplyActive returns at once while building is set.
    building = false;
    std::vector<Component*> order;
    // Gathered in a list of its own, because the callbacks run below may register more components
    // and grow the vector.
    for (Component* c : components)
        if (!c->created && !c->destroyPending && c->object->activeInHierarchy) order.push_back(c);
    // The scene file order is a pre-order walk, and so is the registration order.
    std::stable_sort(order.begin(), order.end(),
                     [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); });
    // Equal creation orders keep their registration order: with orders 2, 1, 2 the second goes
    // first, then the first and the third.
    for (Component* c : order) ApplyActive(*c);
}

// Makes the objects and blank components of the copy, parents before children, and notes each pair
// in map. The components stay in made, unattached, until their fields have been copied.
SceneObject& Scene::CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& map,
                              std::vector<std::pair<const Component*, std::unique_ptr<Component>>>& made) {
    SceneObject& copy = CreateObject(original.name, parent);
    copy.activeSelf = original.activeSelf;
    // CreateObject took the object to be active in itself. An original that is switched off makes
    // its copy inactive, and the children below derive theirs from this value.
    copy.activeInHierarchy = original.activeSelf && (parent ? parent->activeInHierarchy : true);
    copy.transform.SetLocalPosition(original.transform.LocalPosition());
    copy.transform.SetLocalScale(original.transform.LocalScale());
    copy.transform.SetLocalRotationZ(original.transform.LocalRotationZ());
    map.Add(&original, &copy);
    for (const auto& c : original.components) {
        const ComponentCloner* cloner = ClonerLookup() ? ClonerLookup()(*c) : nullptr;
        if (!cloner) throw std::logic_error("component type " + std::string(c->ComponentTypeName()) + " cannot be copied");
        auto fresh = cloner->create();
        // The raw pointer stays good when the owner moves into made, since the component itself
        // doesn't move.
        map.Add(c.get(), fresh.get());
        made.emplace_back(c.get(), std::move(fresh));
    }
    for (const auto& child : original.children) CloneTree(*child, &copy, map, made);
    return copy;
}

SceneObject& Scene::Instantiate(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    std::vector<std::pair<const Component*, std::unique_ptr<Component>>> made;
    // Saved because a copy may be made while the scene itself is being built; its components are
    // then left for EndBuild to start.
    const bool wasBuilding = building;
    building = true;
    SceneObject* root = nullptr;
    try {
        root = &CloneTree(original, parent, map, made);
        // Every copy exists before any field is copied, so references anywhere in the
        // subtree can be redirected to the copies.
        for (auto& [from, to] : made) ClonerLookup()(*from)->copyFields(*from, *to, map);
        // The new owner is looked up through the original's object. Going through made in order
        // keeps the components of each object in their original order.
        for (auto& [from, to] : made) map.Map(&from->Object())->AttachComponent(std::move(to));
    } catch (...) {
        building = wasBuilding;
        // A failure while fields are copied leaves an unfinished tree in the scene, so it is
        // queued like any destroyed object.
        if (root) Destroy(*root);
        throw;
    }
    building = wasBuilding;
    if (!building) CreateTree(*root);
    return *root;
}

// Marks the whole subtree at once, which takes its components off the phase lists and makes
// ApplyActive ignore them. The callbacks and the freeing wait for FlushDestroyed.
void Scene::MarkDestroy(SceneObject& o) {
    o.destroyPending = true;
    for (auto& c : o.components) {
        c->destroyPending = true;
        UpdatePhases(*c);
        // A routine never resumes once its owner is on its way out.
        app->Routines().StopOwnedBy(c.get());
    }
    for (auto& child : o.children) MarkDestroy(*child);
}

void Scene::Destroy(SceneObject& object) {
    // Nothing is queued twice, and a child of a destroyed object isn't queued again. A child
    // destroyed before its parent is queued along with it, which RemoveDestroyedObjects sorts out.
    if (object.destroyPending) return;
    MarkDestroy(object);
    destroyQueue.push_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending) return;
    // Marked first, because this flag is what makes UpdatePhases take the component off its lists.
    component.destroyPending = true;
    UpdatePhases(component);
    app->Routines().StopOwnedBy(&component);
    componentDestroyQueue.push_back(&component);
}

void Scene::DisableNow(Component& c) {
    // A component that was already inactive gets no OnDisabled, and neither does one reached a
    // second time in the same batch.
    if (c.activeAndEnabled) {
        c.activeAndEnabled = false;
        app->Routines().StopOwnedBy(&c);
        try {
            c.OnDisabled();
        } catch (const std::exception& e) {
            Log::Error("{} failed while being disabled: {}", c.ComponentTypeName(), e.what());
        }
    }
}

void Scene::DestroyNow(Component& c) {
    // Only called at the end of the frame, from FlushDestroyed, after DisableNow.
    app->Routines().StopOwnedBy(&c);
    // The flag is needed because a component can be reached twice, once on its own and once
    // through its object. One that was never created gets no OnDestroyed.
    if (c.created && !c.destroyedCalled) {
        c.destroyedCalled = true;
        try {
            c.OnDestroyed();
        } catch (const std::exception& e) {
            Log::Error("{} failed while being destroyed: {}", c.ComponentTypeName(), e.what());
        }
    }
}

void Scene::FlushDestroyed() {
    // Callbacks may destroy more. Those land in the queues emptied by the swaps below and are
    // handled in another round.
    while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
        std::vector<SceneObject*> objects;
        objects.swap(destroyQueue);
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue);

        // Every disable callback first, then every destroy callback.
        for (void (Scene::*step)(Component&) : {&Scene::DisableNow, &Scene::DestroyNow}) {
            std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
                for (size_t i = 0; i < o.components.size(); ++i) (this->*step)(*o.components[i]);
                for (size_t i = 0; i < o.children.size(); ++i) walk(*o.children[i]);
            };
            for (SceneObject* o : objects) walk(*o);
            for (Component* c : comps) (this->*step)(*c);
        }

        auto gone = [](const Component* c) { return c->destroyPending; };
        // The raw pointers leave both lists before anything is freed, since the test reads through
        // them. Components marked by this round's callbacks leave here too, though they are freed
        // in a later round.
        std::erase_if(components, gone);
        std::erase_if(running, gone);

        // Components destroyed on their own go before the objects do, because their object's list
        // is reached through them and must still exist.
        for (Component* c : comps) {
            auto& list = c->object->components;
            std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        RemoveDestroyedObjects(objects);
    }
}

void Scene::RemoveDestroyedObjects(const std::vector<SceneObject*>& objects) {
    // An object whose ancestor is destroyed too goes with that ancestor; the others (the tops)
    // leave their parent's list. Marks keep this linear: no search of the batch or of a list
    // per object.
    for (SceneObject* o : objects) o->flushMark = SceneObject::InBatch;
    std::vector<SceneObject*> tops;
    for (SceneObject* o : objects) {
        bool covered = false;
        // With A, its grandchild C and D in the batch, C climbs to A and is covered, so the tops
        // are A and D.
        for (SceneObject* p = o->parent; p && !covered; p = p->parent) covered = p->flushMark == SceneObject::InBatch;
        if (!covered) tops.push_back(o);
    }
    for (SceneObject* o : objects) o->flushMark = SceneObject::Unmarked;
    // Only tops are marked as leaving; a covered object stays in its parent's list and is freed
    // with it. The slot records the order of destruction.
    for (size_t i = 0; i < tops.size(); ++i) {
        tops[i]->flushMark = SceneObject::Leaving;
        tops[i]->flushSlot = i;
    }
    // Each list the tops leave is swept once; the tops go in the order they were destroyed.
    std::vector<std::unique_ptr<SceneObject>> leaving(tops.size());
    for (SceneObject* o : tops) {
        if (leaving[o->flushSlot]) continue;  // its list was swept with an earlier top's
        auto& list = o->parent ? o->parent->children : roots;
        // For a list a, B, c, D where D was destroyed before B, one pass keeps a and c and puts D
        // in slot 0 and B in slot 1.
        size_t kept = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i]->flushMark == SceneObject::Leaving) {
                const size_t slot = list[i]->flushSlot;
                leaving[slot] = std::move(list[i]);
            } else {
                if (kept != i) list[kept] = std::move(list[i]);
                ++kept;
            }
        }
        list.resize(kept);
    }
    // Freed after every list has been closed up, so no destructor runs in the middle of a sweep.
    for (auto& o : leaving) o.reset();
}

void Scene::DestroyAll() {
    // Destroy leaves the roots in place, so the loop can go over them directly; the flush then
    // removes them.
    for (auto& r : roots) Destroy(*r);
    FlushDestroyed();
}

void Scene::ForEachComponent(const std::function<void(Component&)>& fn, bool includeInactive) const {
    // The size is read again each time, so components that fn registers are visited too.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->destroyPending) continue;
        if (!includeInactive && !c->IsActiveInScene()) continue;
        fn(*c);
    }
}

template <class Hook>
void Scene::RunSteps(uint8_t step, Hook hook, const char* phase) {
    // The limit is read once, before the walk. If it is 7, numbers 0 to 6 are visited, and a
    // component created by a hook gets 7 and waits for the next walk.
    PhaseOf(step).Walk(nextCreationNumber, [&](Component& c) {
        if (step == Component::FirstRunStep) {
            // Done before the hook, so a first run that throws isn't repeated and the component
            // still moves on to its other steps.
            c.firstRunDone = true;
            UpdatePhases(c);  // from the first runs to the steps it has
        }
        try {
            hook(c);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Log::Error("{} on '{}' failed in its {}: {}", c.ComponentTypeName(), c.object->Name(), phase, e.what());
        }
        // When a step turns out to be missing while the component is still listed for it, the
        // component leaves that list and later walks pass it by.
        if (c.missingSteps & c.listedSteps) UpdatePhases(c);
    });
}

void Scene::RunFirstRuns() {
    // Size leaves out holes, so this returns early whenever no component is waiting.
    if (firstRuns.Size() == 0) return;
    RunSteps(Component::FirstRunStep, [](Component& c) { c.OnFirstRun(); }, "first run");
}

void Scene::RunFixedStep() { RunSteps(Component::FixedStep, [](Component& c) { c.OnFixedStep(); }, "fixed step"); }
void Scene::RunFrame() { RunSteps(Component::FrameStep, [](Component& c) { c.OnFrame(); }, "per-frame step"); }
void Scene::RunAfterFrame() {
    RunSteps(Component::AfterFrameStep, [](Component& c) { c.OnAfterFrame(); }, "after-frame step");
}

void Scene::RunFocus(bool hasFocus) {
    // The count is fixed before the callbacks, so components they create aren't told of this
    // change. Indexing stays valid if running grows.
    const size_t n = running.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = running[i];
        if (!c->activeAndEnabled || c->destroyPending) continue;
        try {
            c->OnFocusChanged(hasFocus);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Log::Error("{} failed on a focus change: {}", c->ComponentTypeName(), e.what());
        }
    }
}

void Scene::RunBackground(bool inBackground) {
    const size_t n = running.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = running[i];
        // The state is checked at each turn, because an earlier callback in this loop may have
        // disabled or destroyed the component.
        if (!c->activeAndEnabled || c->destroyPending) continue;
        try {
            c->OnBackgroundChanged(inBackground);
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Log::Error("{} failed on a background change: {}", c->ComponentTypeName(), e.what());
        }
    }
}

}  // namespace Engine::Core
