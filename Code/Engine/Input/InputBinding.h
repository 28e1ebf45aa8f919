#pragma once
// One binding of an action, parsed from its definition: the control it reads, its processors.
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/PinchComposite.h"

namespace Engine::Input {

class InputSystem;

class InputBinding {
public:
    enum class Control { PointerPress, PointerPosition, PointerDelta, PointerScroll, Touch, Pinch };

    // False with the reason when the definition names no control we have.
    static bool Parse(const InputBindingDefinition& definition, InputBinding& out, std::string& error);
    // Whether this binding can feed an action of that value type.
    bool Feeds(InputValueType type) const;

    Control GetControl() const { return control; }
    int TouchIndex() const { return touch; }
    bool WhilePressed() const { return whilePressed; }
    const PinchComposite& Pinch() const { return pinch; }

    float Process(float v) const;
    Core::Vec2 Process(Core::Vec2 v) const;

private:
    struct Processor {
        bool invert = false;
        float factor = 1;
    };
    Control control = Control::PointerPress;
    int touch = 0;
    bool whilePressed = false;
    PinchComposite pinch;
    std::vector<Processor> processors;
};

}  // namespace Engine::Input
