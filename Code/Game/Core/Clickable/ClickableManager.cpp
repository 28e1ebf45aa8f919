/*
 * Turns pointer presses into clicks on registered clickables. A press decides whether the click
 * counts, a release starts a routine that waits one frame, and ProcessClick then offers the world
 * position to the clickables. The flag ignoreClick carries the decision from press to routine, and
 * a UI click can still set it in between.
 */
#include "Game/Core/Clickable/ClickableManager.h"

#include <algorithm>

namespace Game::Core::Clickable {

using Abstraction::IClickable;

void ClickableManager::RegisterClickable(IClickable* clickable) {
    if (!clickable) return;
    // Filed by Type, which must therefore give the same value when the clickable is removed.
    auto& set = clickables[static_cast<size_t>(clickable->Type())];
    if (std::find(set.begin(), set.end(), clickable) == set.end()) set.push_back(clickable);
}

void ClickableManager::DeRegisterClickable(IClickable* clickable) {
    if (!clickable) return;
    auto& set = clickables[static_cast<size_t>(clickable->Type())];
    set.erase(std::remove(set.begin(), set.end(), clickable), set.end());
}

void ClickableManager::ResolveServices() {
    // OnCreated and OnEnabled both call this, and whichever runs first does the lookup.
    if (resolved) return;
    resolved = true;
    inputManager = Resolve<Abstraction::IInputManager>();
    uiManager = Resolve<Abstraction::IUiManager>();
}

void ClickableManager::OnCreated() {
    ResolveServices();
}

void ClickableManager::OnEnabled() {
    ResolveServices();
    if (subscribed) return;
    subscribed = true;
    if (inputManager) {
        startedToken = inputManager->ClickStarted().Subscribe([this] { OnClickStarted(); });
        releaseToken = inputManager->ClickRelease().Subscribe([this] { OnClickRelease(); });
    }
    if (uiManager) uiToken = uiManager->UiClick().Subscribe([this] { ignoreClick = true; });
}

void ClickableManager::OnDisabled() {
    if (!subscribed) return;
    subscribed = false;
    if (inputManager) {
        inputManager->ClickStarted().Unsubscribe(startedToken);
        inputManager->ClickRelease().Unsubscribe(releaseToken);
    }
    if (uiManager) uiManager->UiClick().Unsubscribe(uiToken);
}

void ClickableManager::OnClickStarted() {
    // Decided once per press: a later SetActive or a menu closing does not change it.
    ignoreClick = !isActive || (uiManager && uiManager->ActiveMenus() > 0);
}

void ClickableManager::OnClickRelease() {
    StartRoutine(ClickNextFrame());
}

Engine::Core::Routine ClickableManager::ClickNextFrame() {
    // A UI click raised later in the release frame can still set ignoreClick before it is read
    // here.
    co_await Engine::Core::NextFrame{};
    if (ignoreClick || !inputManager || inputManager->IsDrag()) co_return;
    ProcessClick(inputManager->PointerWorldPosition());
}

// Skips the press, menu and drag checks that a pointer click goes through.
void ClickableManager::InvokeClick(Engine::Core::Vec3 worldPosition) {
    ProcessClick(worldPosition);
}

// The first active match takes the click alone: lower Type values go first, then earlier
// registrations.
void ClickableManager::ProcessClick(Engine::Core::Vec3 worldPosition) {
    for (const auto& set : clickables) {
        // By index: a click may register or deregister clickables, and the walk ends with it.
        for (size_t i = 0; i < set.size(); ++i) {
            IClickable* c = set[i];
            if (c->IsActive() && c->IsMatch(worldPosition)) {
                c->PerformClick();
                return;
            }
        }
    }
}

}  // namespace Game::Core::Clickable
