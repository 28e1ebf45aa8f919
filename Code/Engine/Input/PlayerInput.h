#pragma once
// The scene's input: the live actions of an action asset, updated at the start of every
// frame's per-frame phase (it is created before the other components, and per-frame steps run
// in creation order), so every component reads this frame's input.
#include <memory>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputActionSet.h"

namespace Engine::Input {

class InputSystem;

class PlayerInput : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("actions", actions);
    }

    const InputActionAsset* ActionAsset() const { return actions; }
    // Before the actions are first used (tests build scenes in code).
    void SetActionAsset(InputActionAsset* asset);
    // The live actions; built on first use from the asset.
    InputActionSet& Actions();
    InputAction* FindAction(std::string_view name) { return Actions().FindAction(name); }

    int CreationOrder() const override { return -50; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    InputActionAsset* actions = nullptr;
    std::unique_ptr<InputActionSet> live;
    InputSystem* input = nullptr;  // the application's, found at the first frame
};

}  // namespace Engine::Input
