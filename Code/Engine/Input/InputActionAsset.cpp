/*
 * Names the action phases and checks action definitions before they are used. Check stops at the
 * first fault and returns its message together with the path of the field, and OnLoaded turns that
 * into a load error for the asset.
 */
#include "Engine/Input/InputActionAsset.h"

#include <set>

#include "Engine/Assets/LoadError.h"
#include "Engine/Input/InputBinding.h"

namespace Engine::Input {

const char* PhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Disabled:
            return "Disabled";
        case InputActionPhase::Waiting:
            return "Waiting";
        case InputActionPhase::Started:
            return "Started";
        case InputActionPhase::Performed:
            return "Performed";
        case InputActionPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

std::string InputActionAsset::Check(const std::vector<InputActionDefinition>& list, std::string& field) {
    std::set<std::string> names;
    for (size_t a = 0; a < list.size(); ++a) {
        const InputActionDefinition& d = list[a];
        const std::string at = "actions[" + std::to_string(a) + "]";
        // Set before each test, so that a return leaves it at the culprit: the first binding of
        // the second action is "actions[1].bindings[0]".
        field = at + ".name";
        if (d.name.empty()) return "every action needs a name";
        if (!names.insert(d.name).second) return "two actions are named \"" + d.name + "\"";
        field = at + ".valueType";
        // The same rules as in the InputAction constructor; a change to one belongs in both.
        if (d.type == InputActionType::Button && d.valueType != InputValueType::Button)
            return "a Button action has the value type Button";
        for (size_t b = 0; b < d.bindings.size(); ++b) {
            field = at + ".bindings[" + std::to_string(b) + "]";
            InputBinding binding;
            std::string error;
            // The parsed binding is dropped: parsing here only proves that the definition is
            // valid.
            if (!InputBinding::Parse(d.bindings[b], binding, error)) return error;
            if (!binding.Feeds(d.valueType)) return "this control cannot give the action's value type";
        }
    }
    // No fault, so the path of the last field tested must not remain.
    field.clear();
    return {};
}

void InputActionAsset::OnLoaded() {
    std::string field;
    const std::string error = Check(actions, field);
    if (!error.empty()) throw Assets::LoadError(SourceFile(), AssetName(), field, error);
}

}  // namespace Engine::Input
