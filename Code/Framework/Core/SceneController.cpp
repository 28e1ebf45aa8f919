/*
 * Tracks the controller of the running application, fills the workspace map on creation and opens
 * the home destination on the first run. Navigation pushes and pops names on a stack and switches
 * the matching workspaces through that map, so only names registered there can be navigated to.
 * Services come from a scan of the current scene's components, whose result is kept in models, and
 * ChangeScene finds its scene changer the same way.
 */
#include "Framework/Core/SceneController.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Framework/Abstraction/ISceneChanger.h"
#include "Framework/Abstraction/IServiceProvider.h"

namespace Framework::Core {

using Engine::Core::Application;
using Engine::Core::Log;

namespace {
// The static instance of the controller, kept per application so tests stay apart.
struct ControllerSlot {
    SceneController* instance = nullptr;
};

// True for an empty string as well, since all_of holds on an empty range. The unsigned char
// parameter matters because isspace is undefined for negative char values.
bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

SceneController* SceneController::Instance() {
    auto* app = Application::TryCurrent();
    return app ? app->Global<ControllerSlot>().instance : nullptr;
}

SceneController* SceneController::FindInstance() {
    auto* app = Application::TryCurrent();
    if (!app) return nullptr;
    auto& slot = app->Global<ControllerSlot>();
    if (!slot.instance)
        if (auto* scene = app->CurrentScene()) slot.instance = scene->FindFirst<SceneController>(true);
    return slot.instance;
}

SceneController::~SceneController() {
    // The application may already be gone here. The slot is cleared only while it still points at
    // this object, so another controller that has taken it over stays registered.
    if (auto* app = Application::TryCurrent())
        if (auto* slot = app->FindGlobal<ControllerSlot>(); slot && slot->instance == this) slot->instance = nullptr;
}

void SceneController::OnCreated() {
    Application::Current().Global<ControllerSlot>().instance = this;
    // A home of only spaces counts as none, and then nothing is kept at the bottom of the stack.
    hasHomeDestination = !homeDestination.empty() && !IsBlank(homeDestination);
    RegisterWorkspaces();
}

void SceneController::RegisterWorkspaces() {
    workSpaces.clear();
    GetScene().ForEachComponent([&](Engine::Core::Component& c) {
        // try_emplace keeps the first workspace of a name; later ones with the same name are
        // ignored. The map holds plain pointers to scene components and does not own them.
        if (auto* ws = dynamic_cast<Abstraction::IWorkSpace*>(&c)) workSpaces.try_emplace(ws->Name(), ws);
    });
}

// An empty home makes Navigate return at once, leaving the stack empty.
void SceneController::OnFirstRun() { Navigate(homeDestination, "", false); }

void SceneController::OnDestroyed() {
    if (auto* app = Application::TryCurrent()) {
        auto& slot = app->Global<ControllerSlot>();
        if (slot.instance == this) slot.instance = nullptr;
    }
}

void SceneController::SetWorkspaceActive(const std::string& name, bool active, const std::string& source) {
    auto it = workSpaces.find(name);
    if (it != workSpaces.end()) it->second->SetActive(active, source);
}

bool SceneController::TryGetWorkspace(const std::string& name, Abstraction::IWorkSpace*& wp) {
    auto it = workSpaces.find(name);
    // wp is written on a miss too, so the caller never keeps a stale pointer.
    wp = it == workSpaces.end() ? nullptr : it->second;
    return wp != nullptr;
}

void SceneController::Navigate(const std::string& name, const std::string& source) { Navigate(name, source, false); }

void SceneController::Navigate(const std::string& name, const std::string& source, bool hard) {
    if (name.empty()) return;
    // A copy, because the clear and push_back below would invalidate a reference into the stack.
    const std::string current = destinationStack.empty() ? std::string() : destinationStack.back();
    if (name == current) return;
    auto target = workSpaces.find(name);
    // An unknown name returns before the stack is touched, so a failed navigation changes nothing.
    if (target == workSpaces.end()) return;
    // From [home, a, b], a hard move to c leaves [home, c], while a normal one leaves [home, a, b,
    // c].
    if (hard) {
        destinationStack.clear();
        if (hasHomeDestination) destinationStack.push_back(homeDestination);
    }
    destinationStack.push_back(name);
    target->second->SetActive(true, source);
    if (auto old = workSpaces.find(current); old != workSpaces.end()) old->second->SetActive(false, source);
}

void SceneController::NavigateUp(const std::string& source) {
    // With a home, [home, a] goes back to [home] and a further call does nothing. Without one, the
    // last entry can be popped too.
    if (destinationStack.empty() || (hasHomeDestination && destinationStack.size() <= 1)) return;
    const std::string top = destinationStack.back();
    destinationStack.pop_back();
    if (auto it = workSpaces.find(top); it != workSpaces.end()) it->second->SetActive(false, source);
    if (!destinationStack.empty())
        if (auto it = workSpaces.find(destinationStack.back()); it != workSpaces.end())
            it->second->SetActive(true, source);
}

void SceneController::AddCommand(const std::string& name, std::function<void()> callback) {
    commandList[name].push_back(std::move(callback));
}

void SceneController::ExecuteCommand(const std::string& name) {
    auto it = commandList.find(name);
    if (it == commandList.end()) {
        Log::Warning("Command {} Was Not Found.", name);
        return;
    }
    // Callbacks run in the order they were added.
    for (auto& cb : it->second) cb();
}

void SceneController::ShowLoading(bool show) {
    Abstraction::IWorkSpace* overlay = nullptr;
    if (TryGetWorkspace("loading_overlay", overlay))
        overlay->SetActive(show, "");
    else
        Log::Warning("No Loading Overlay Was Found");
    // The flag follows the request even when no overlay was found.
    isLoading = show;
}

void* SceneController::ResolveService(std::string_view contractName) {
    if (auto it = models.find(contractName); it != models.end()) return it->second.model;
    // Searches the current scene, never one being replaced.
    Engine::Core::Scene* scene = Application::Current().CurrentScene();
    if (!scene) return nullptr;
    Abstraction::IServiceProvider* provider = nullptr;
    scene->ForEachComponent([&](Engine::Core::Component& c) {
        // The scan visits the remaining components regardless, so this test makes the first
        // matching provider win.
        if (provider) return;
        if (auto* p = dynamic_cast<Abstraction::IServiceProvider*>(&c); p && p->ProvidedContract() == contractName)
            provider = p;
    });
    if (!provider) return nullptr;  // a miss is not cached
    void* model = provider->ProvidedModel();
    models.emplace(std::string(contractName), Cached{model});  // even an empty model is cached
    return model;
}

void SceneController::ChangeScene(const std::string& sceneName) {
    // Listeners hear of the change before the changer is looked up, so the event is raised even if
    // none is found.
    beforeSceneChange.Raise();
    if (auto* changer = Resolve<Abstraction::ISceneChanger>()) changer->StartSceneChange(sceneName);
}

}  // namespace Framework::Core
