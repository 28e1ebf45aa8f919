/*
 * Builds the actions from their definitions and passes enabling, lookup and the frame update on to
 * them in order.
 */
#include "Engine/Input/InputActionSet.h"

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

namespace Engine::Input {

InputActionSet::InputActionSet(const std::vector<InputActionDefinition>& definitions) {
    actions.reserve(definitions.size());
    // Held by pointer because an InputAction cannot be copied or moved; its address also stays
    // fixed for those who got it from FindAction.
    for (const auto& d : definitions) actions.push_back(std::make_unique<InputAction>(d));
}

InputAction* InputActionSet::FindAction(std::string_view name) const {
    for (const auto& a : actions)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void InputActionSet::Enable() {
    for (const auto& a : actions) a->Enable();
}

void InputActionSet::Disable() {
    for (const auto& a : actions) a->Disable();
}

void InputActionSet::Update(const InputSystem& input) {
    for (const auto& a : actions) {
        try {
            // An error ends the rest of this action's update for the frame, not the loop.
            a->Update(input);
        } catch (const Core::FatalError&) {
            throw;
        } catch (const std::exception& e) {
            Core::Log::Error("Input action \"{}\": a callback failed: {}", a->Name(), e.what());
        }
    }
}

}  // namespace Engine::Input
