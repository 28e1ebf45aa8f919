#pragma once
// The base of everything attached to a scene object. Lifecycle (see docs/ARCHITECTURE.md):
// constructed with its fields filled; created (OnCreated) when its object is first active,
// after every component of the scene exists; enabled/disabled; first run before its first
// per-frame step; per-frame; after-frame; fixed steps; destroyed at the end of the frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Engine::Core {

class SceneObject;
class Scene;
class Transform;
class Application;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }
    Transform& GetTransform() const;
    Scene& GetScene() const { return *scene; }
    const std::string& ObjectName() const;

    bool Enabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return activeAndEnabled; }
    // Enabled, on an object active in the hierarchy, and not being destroyed: what scene
    // searches count as active, even before the component has been created.
    bool IsActiveInScene() const;
    bool IsCreated() const { return created; }
    bool IsDestroyed() const { return destroyPending; }
    bool HasFirstRun() const { return firstRunDone; }

    // The registered type name (the "type" of scene files), or the C++ class name.
    std::string_view ComponentTypeName() const;

    // Routines owned by this component. Starting one on an inactive component logs an error
    // and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls fn after delay seconds of game time, unless this component is disabled first.
    RoutineHandle Invoke(std::function<void()> fn, float delaySeconds);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Its place in its scene's creation order: what the scene's own walks follow.
    uint64_t CreationNumber() const { return creationNumber; }

    // Lower values are created first when a scene is created (the scene controller uses -100).
    virtual int CreationOrder() const { return 0; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnFirstRun() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnBackgroundChanged(bool /*inBackground*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class Application;
    friend class RoutineScheduler;

    // The frame steps a component may have (see Scene: each phase keeps the list of the
    // components it visits).
    enum Step : uint8_t { FirstRunStep = 1, FixedStep = 2, FrameStep = 4, AfterFrameStep = 8 };

    // Override these (at any access level) to have the step. The defaults are private, so they
    // are reached only by the scene's own call, never as an override's base call: reaching one
    // proves the type has no such step, and the scene stops visiting the component there.
    virtual void OnFrame() { missingSteps |= FrameStep; }
    virtual void OnAfterFrame() { missingSteps |= AfterFrameStep; }
    virtual void OnFixedStep() { missingSteps |= FixedStep; }

    SceneObject* object = nullptr;
    // The object's scene, kept here as well: steps ask for it every frame, and the object
    // lives elsewhere in memory.
    Scene* scene = nullptr;
    std::vector<RoutineEntry*> routines;
    uint64_t creationNumber = 0;  // its place in the scene's creation order
    uint8_t missingSteps = 0;     // steps found to be the defaults
    uint8_t listedSteps = 0;      // the phase lists it is in now
    bool enabledSelf = true;
    bool activeAndEnabled = false;
    bool created = false;
    bool firstRunDone = false;
    bool destroyPending = false;
    bool destroyedCalled = false;
};

}  // namespace Engine::Core

#include "Engine/Core/SceneObject.h"

namespace Engine::Core {
inline bool Component::IsActiveInScene() const {
    return enabledSelf && !destroyPending && object->ActiveInHierarchy();
}
template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object->GetComponentInChildren<T>(includeInactive);
}
}  // namespace Engine::Core
