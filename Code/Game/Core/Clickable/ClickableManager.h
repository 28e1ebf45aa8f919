#pragma once
// Turns a tap on the map into at most one click, a frame after the release (so a UI click of
// the same tap is heard first). A tap clicks nothing when its press began while a menu was
// open or while the manager was inactive, when the UI took it, or when it became a drag.
// Scene objects are tried before grid areas; within a kind, the first registered wins.
#include <array>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ClickableType.h"
#include "Game/Abstraction/IClickable.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Abstraction/IUiManager.h"

namespace Game::Core::Clickable {

class ClickableManager final : public Framework::Core::BaseComponent<Abstraction::IClickableManager>,
                               public Abstraction::IClickableManager {
public:
    void RegisterClickable(Abstraction::IClickable* clickable) override;
    void DeRegisterClickable(Abstraction::IClickable* clickable) override;
    void SetActive(bool active) override { isActive = active; }
    // Clicks at once, whatever the press, drag, menu and UI rules and the active flag say (for
    // the tutorial and other guided actions).
    void InvokeClick(Engine::Core::Vec3 worldPosition) override;

    bool IsActive() const { return isActive; }
    const std::vector<Abstraction::IClickable*>& Clickables(Abstraction::ClickableType type) const {
        return clickables[static_cast<size_t>(type)];
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ResolveServices();
    void OnClickStarted();
    void OnClickRelease();
    Engine::Core::Routine ClickNextFrame();
    void ProcessClick(Engine::Core::Vec3 worldPosition);

    std::array<std::vector<Abstraction::IClickable*>, 2> clickables;
    Abstraction::IInputManager* inputManager = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    bool resolved = false;
    bool ignoreClick = false;
    bool isActive = false;
    Engine::Core::EventToken startedToken = 0, releaseToken = 0, uiToken = 0;
    bool subscribed = false;
};

}  // namespace Game::Core::Clickable
