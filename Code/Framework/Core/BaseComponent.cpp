/*
 * Passes scene requests from a component on to the scene controller, which is looked up on first
 * use and then kept in a pointer. Every forwarding call goes through FindSceneController: without
 * a controller the void calls do nothing, and the others return false or null. MissingService
 * stands apart and throws.
 */
#include "Framework/Core/BaseComponent.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Framework/Core/SceneController.h"

namespace Framework::Core {

using Engine::Core::Log;

Abstraction::ISceneController* BaseComponent<void>::FindSceneController() const {
    // Once found, the controller is not looked up again, so it must stay alive for as long as this
    // component calls it.
    if (sceneController) return sceneController;
    SceneController* found = SceneController::FindInstance();
    // A miss is not cached. The next call searches and logs again, so a controller that appears
    // later is still picked up.
    if (!found) {
        Log::Error("SceneController Does Not Exist In Scene - {}", ComponentTypeName());
        return nullptr;
    }
    sceneController = found;
    return sceneController;
}

// Require has no return after calling this, so it must leave by throwing on every path.
void BaseComponent<void>::MissingService(std::string_view contract) const {
    throw Engine::Core::FatalError(std::string(ComponentTypeName()) + " on '" + ObjectName() +
                                   "' needs the service " + std::string(contract) + ", which no component provides");
}

void BaseComponent<void>::OpenWorkspace(const std::string& name, const std::string& source) {
    Abstraction::IWorkSpace* ws = nullptr;
    if (TryGetWorkspace(name, ws)) ws->SetActive(true, source);
}

void BaseComponent<void>::SetWorkspaceActive(const std::string& name, bool active, const std::string& source) {
    if (auto* c = FindSceneController()) c->SetWorkspaceActive(name, active, source);
}

bool BaseComponent<void>::TryGetWorkspace(const std::string& name, Abstraction::IWorkSpace*& wp) {
    // Cleared first, so the caller gets null and not an old pointer when there is no controller.
    wp = nullptr;
    auto* c = FindSceneController();
    return c && c->TryGetWorkspace(name, wp);
}

void BaseComponent<void>::Navigate(const std::string& name, const std::string& source) {
    if (auto* c = FindSceneController()) c->Navigate(name, source);
}

void BaseComponent<void>::Navigate(const std::string& name, const std::string& source, bool hard) {
    if (auto* c = FindSceneController()) c->Navigate(name, source, hard);
}

void BaseComponent<void>::NavigateUp(const std::string& source) {
    if (auto* c = FindSceneController()) c->NavigateUp(source);
}

void BaseComponent<void>::ExecuteCommand(const std::string& name) {
    if (auto* c = FindSceneController()) c->ExecuteCommand(name);
}

void BaseComponent<void>::ShowLoading(bool show) {
    if (auto* c = FindSceneController()) c->ShowLoading(show);
}

// The pointer comes back untyped and must be cast to the exact type it was erased from;
// ProvidedModel, for one, erases a T*.
void* BaseComponent<void>::ResolveService(std::string_view contractName) {
    auto* c = FindSceneController();
    return c ? c->ResolveService(contractName) : nullptr;
}

void BaseComponent<void>::ChangeScene(const std::string& sceneName) {
    if (auto* c = FindSceneController()) c->ChangeScene(sceneName);
}

bool BaseComponent<void>::IsLoading() const {
    // Without a controller the answer is "not loading".
    auto* c = FindSceneController();
    return c && c->IsLoading();
}

}  // namespace Framework::Core
