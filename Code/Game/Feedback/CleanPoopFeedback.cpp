/*
 * Activation starts the popup's animation from the beginning and deactivation stops it; an
 * animation that finishes hands the object back.
 */
#include "Game/Feedback/CleanPoopFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Feedback/CleanPoopFeedbackPool.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

void CleanPoopFeedback::OnEnabled() {
    StopSequence(sequence);
    sequence = PlayWorldPopupSequence(
        {showDuration, hideDuration, moveDistance}, GetTransform(), container,
        [r = icon](float a) {
            if (r) r->SetColor({1, 1, 1, a});
        },
        [this] {
            // The handle is cleared first because putting the popup away can disable it, and
            // OnDisabled would then kill the sequence whose callback is still running.
            sequence = {};
            if (pool)
                pool->Release(this);
            else
                Object().SetActive(false);
        });
    sequence.KillWith(Object());
}

void CleanPoopFeedback::OnDisabled() {
    StopSequence(sequence);
}

}  // namespace Game::Feedback
