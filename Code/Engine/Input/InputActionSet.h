#pragma once
// The live actions of one action asset, in the asset's order (the order their callbacks run
// in within a frame).
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionAsset.h"

namespace Engine::Input {

class InputSystem;

class InputActionSet {
public:
    InputActionSet() = default;
    // Throws InputError on a binding the asset check would have refused.
    explicit InputActionSet(const std::vector<InputActionDefinition>& definitions);

    // Null when there is no action of that name.
    InputAction* FindAction(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions; }
    void Enable();
    void Disable();

    // Updates every action in order. A callback's error other than a fatal one is logged with
    // the action's name, and the remaining actions still update.
    void Update(const InputSystem& input);

private:
    std::vector<std::unique_ptr<InputAction>> actions;
};

}  // namespace Engine::Input
