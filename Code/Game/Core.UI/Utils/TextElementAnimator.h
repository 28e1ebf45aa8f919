#pragma once
// The count-up of one widget's text element, run on a component of the widget's screen; a new
// count-up replaces the running one.
#include <cstdint>

#include "Engine/Core/Routine.h"

namespace Engine::Core {
class Component;
}
namespace Engine::UI {
class TextElement;
}

namespace Game::Core::UI::Utils {

class TextElementAnimator {
public:
    TextElementAnimator(Engine::UI::TextElement* textElement, Engine::Core::Component* parent)
        : textElement(textElement), parent(parent) {}
    ~TextElementAnimator();
    TextElementAnimator(const TextElementAnimator&) = delete;
    TextElementAnimator& operator=(const TextElementAnimator&) = delete;

    void Animate(uint64_t startValue, uint64_t endValue, float duration);
    bool IsAnimating() const { return animationRoutine.IsRunning(); }

private:
    Engine::Core::Routine Run(uint64_t startValue, uint64_t endValue, float duration);

    Engine::UI::TextElement* textElement;
    Engine::Core::Component* parent;
    Engine::Core::RoutineHandle animationRoutine;
};

}  // namespace Game::Core::UI::Utils
