/*
 * Connects a component to its scene object, its scene and the current application's routine
 * scheduler. Routines are started with the component as owner, which lets them be stopped
 * together, at the latest when it is destroyed. Changing the enabled flag hands the component to
 * the scene, which applies the new state.
 */
#include "Engine/Core/Component.h"

#include <typeindex>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/TypeNames.h"

namespace Engine::Core {

Component::~Component() {
    if (!routines.empty())
        if (auto* app = Application::TryCurrent()) app->Routines().StopOwnedBy(this);
}

Transform& Component::GetTransform() const { return object->GetTransform(); }
const std::string& Component::ObjectName() const { return object->Name(); }

std::string_view Component::ComponentTypeName() const { return TypeNames::Of(std::type_index(typeid(*this))); }

void Component::SetEnabled(bool enabled) {
    if (enabledSelf == enabled) return;
    enabledSelf = enabled;
    // Without an object only the flag is stored, since there is no scene to apply it yet.
    if (object) object->GetScene().ApplyActive(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!activeAndEnabled || destroyPending) {
        Log::Error("Cannot start a routine on {} of '{}': it is not active", ComponentTypeName(), object ? object->Name() : "");
        return {};
    }
    return Application::Current().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { Application::Current().Routines().Stop(handle); }

void Component::StopAllRoutines() { Application::Current().Routines().StopOwnedBy(this); }

namespace {
// The parameters are taken by value so the coroutine keeps its own copies: Invoke has returned
// long before the wait ends, and references would dangle.
Routine InvokeAfter(std::function<void()> fn, float delay) {
    co_await WaitSeconds{delay};
    fn();
}
}  // namespace

RoutineHandle Component::Invoke(std::function<void()> fn, float delaySeconds) {
    return StartRoutine(InvokeAfter(std::move(fn), delaySeconds));
}

}  // namespace Engine::Core
