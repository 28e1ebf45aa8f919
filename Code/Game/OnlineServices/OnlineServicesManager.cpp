/*
 * Starts the online services and looks up remote configuration values. Initialize queues the
 * platform's answer together with the caller's task, and OnFrame updates the services and settles
 * the entries that are done. Success is recorded in state shared by the whole application, so
 * later managers return a completed task at once.
 */
#include "Game/OnlineServices/OnlineServicesManager.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Json.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::OnlineServices {

using Engine::Core::Application;
using Engine::Core::Log;

namespace {
// One per process: the start is never repeated once it has worked.
struct OnlineServicesState {
    bool initialized = false;
};
}  // namespace

bool OnlineServicesManager::IsInitialized() {
    auto* app = Application::TryCurrent();
    const auto* state = app ? app->FindGlobal<OnlineServicesState>() : nullptr;
    return state && state->initialized;
}

Engine::Core::Task<void> OnlineServicesManager::Initialize() {
    if (IsInitialized()) return Engine::Core::Task<void>::FromResult();
    Pending p{Platform::PlatformServices::Current().OnlineServices().Initialize(Environment), {}};
    // The task is taken before the entry is moved into the list. Calls made before a start has
    // succeeded each get an entry and a task of their own.
    auto task = p.done.GetTask();
    pending.push_back(std::move(p));
    return task;
}

void OnlineServicesManager::OnFrame() {
    Platform::PlatformServices::Current().Update();
    Finish(false);
}

void OnlineServicesManager::OnDestroyed() {
    // Nobody waits forever for a start that this component can no longer see through.
    Finish(true);
}

void OnlineServicesManager::Finish(bool all) {
    // Settled entries leave the list here. With all set, unanswered ones are logged and completed
    // too; otherwise they stay for the next frame.
    std::erase_if(pending, [&](Pending& p) {
        if (!p.answer.IsDone()) {
            if (!all) return false;
            Log::Error("The online services did not finish starting before {} was destroyed", ObjectName());
        } else if (!p.answer.IsFaulted() && p.answer.Result().succeeded) {
            // Set before the task completes, so a waiter that checks IsInitialized sees true.
            Application::Current().Global<OnlineServicesState>().initialized = true;
        } else {
            Log::Error("The online services failed to initialize: {}",
                       p.answer.IsFaulted() ? std::string("no answer") : p.answer.Result().message);
        }
        p.done.SetResult();
        return true;
    });
}

bool OnlineServicesManager::TryGetRemoteConfigText(const std::string& key, std::string& value) {
    // Cleared first, so a false return never leaves an old value with the caller.
    value.clear();
    if (!remoteConfig || !remoteConfig->ConfigResponse()) return false;
    const auto& config = *remoteConfig->ConfigResponse();
    const auto it = config.find(key);
    if (it == config.end()) return false;
    // The entry is dumped whatever its JSON type, so numbers and objects come out as text too.
    value = Engine::Storage::DumpJson(*it);
    return true;
}

}  // namespace Game::OnlineServices
