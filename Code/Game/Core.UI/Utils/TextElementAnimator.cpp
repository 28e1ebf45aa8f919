/*
 * Starts and stops the count-up as a routine on the parent component, keeping its handle so that a
 * new start or the destructor can stop it.
 */
#include "Game/Core.UI/Utils/TextElementAnimator.h"

#include "Engine/Core/Component.h"
#include "Game/Core.UI/Utils/UiDocumentUtils.h"

namespace Game::Core::UI::Utils {

TextElementAnimator::~TextElementAnimator() {
    // The routine writes into this widget's element: it must not outlive the widget.
    if (parent && animationRoutine.IsRunning()) parent->StopRoutine(animationRoutine);
}

void TextElementAnimator::Animate(uint64_t startValue, uint64_t endValue, float duration) {
    // Without a parent there is nothing to run the routine on, so the text stays unchanged.
    if (!parent) return;
    if (animationRoutine.IsRunning()) parent->StopRoutine(animationRoutine);
    animationRoutine = {};
    animationRoutine = parent->StartRoutine(Run(startValue, endValue, duration));
}

Engine::Core::Routine TextElementAnimator::Run(uint64_t startValue, uint64_t endValue, float duration) {
    co_await UiDocumentUtils::LerpRoutine(textElement, startValue, endValue, duration);
    // A stopped count-up never gets here, which is why Animate clears the handle itself.
    animationRoutine = {};
}

}  // namespace Game::Core::UI::Utils
