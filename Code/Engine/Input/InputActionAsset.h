#pragma once
// A set of named input actions and their bindings, as data (Data/Assets/Input):
//
//   {"type": "InputActionAsset", "name": "Input.Game", "actions": [
//     {"name": "click", "type": "Button", "valueType": "Button",
//      "bindings": [{"path": "<Pointer>/press"}]},
//     {"name": "drag", "type": "Value", "valueType": "Vector2",
//      "bindings": [{"path": "<Pointer>/delta", "whilePressed": true,
//                    "processors": [{"name": "invert"}, {"name": "scale", "factor": 5}]}]},
//     {"name": "zoom", "type": "Value", "valueType": "Axis",
//      "bindings": [{"path": "<Pointer>/scroll", "processors": [{"name": "scale", "factor": 0.05}]},
//                   {"composite": "Pinch", "firstTouch": 0, "secondTouch": 1}]}]}
//
// Control paths: "<Pointer>/press" (a button), "<Pointer>/position" and "<Pointer>/delta"
// (2-vectors in screen pixels; "whilePressed" counts only the movement made while the pointer
// is pressed), "<Pointer>/scroll" (wheel notches), "<Touchscreen>/touch0" … "touch9" (a
// finger: its state as a Touch value, or pressed while it is on the screen as a Button).
// Composite "Pinch": see PinchComposite. Processors, applied in order: "scale" (by "factor")
// and "invert". Every path, processor and value type is checked when the file loads.
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Input/InputActionPhase.h"

namespace Engine::Input {

struct InputProcessorDefinition {
    std::string name;
    float factor = 1;
    template <class V>
    void Fields(V& v) {
        v.Required("name", name)("factor", factor);
    }
};

struct InputBindingDefinition {
    std::string path;
    bool whilePressed = false;
    std::string composite;
    int32_t firstTouch = 0;
    int32_t secondTouch = 1;
    float negativeValue = 1;
    float positiveValue = 1;
    std::vector<InputProcessorDefinition> processors;
    template <class V>
    void Fields(V& v) {
        v("path", path)("whilePressed", whilePressed)("composite", composite)("firstTouch", firstTouch)(
            "secondTouch", secondTouch)("negativeValue", negativeValue)("positiveValue", positiveValue)("processors",
                                                                                                        processors);
    }
};

struct InputActionDefinition {
    std::string name;
    InputActionType type = InputActionType::Value;
    InputValueType valueType = InputValueType::Axis;
    std::vector<InputBindingDefinition> bindings;
    template <class V>
    void Fields(V& v) {
        v.Required("name", name).Required("type", type).Required("valueType", valueType)("bindings", bindings);
    }
};

class InputActionAsset : public Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("actions", actions);
    }

    const std::vector<InputActionDefinition>& Actions() const { return actions; }
    void SetActions(std::vector<InputActionDefinition> list) { actions = std::move(list); }

    // Throws Assets::LoadError naming the file, the asset and the faulty binding.
    void OnLoaded() override;
    // The same check for definitions made in code; returns the first fault ("" when none) with
    // the field it concerns.
    static std::string Check(const std::vector<InputActionDefinition>& actions, std::string& field);

private:
    std::vector<InputActionDefinition> actions;
};

}  // namespace Engine::Input
