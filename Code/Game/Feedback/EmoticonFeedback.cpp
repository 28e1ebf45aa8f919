/*
 * Runs one bubble through a showing: Show resets its state and starts the scaling sequence,
 * OnFrame keeps it over its target, and the showing ends either when the sequence runs out or when
 * Release is called. Both ends go through ReleaseToPool, which clears the state, gives the object
 * back and raises the event.
 */
#include "Game/Feedback/EmoticonFeedback.h"

#include <exception>
#include <iterator>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

using Abstraction::Student::StudentEmotion;
using Engine::Tween::Ease;
using Engine::Tween::Tweens;

const char* EmoticonFeedback::EmotionName(StudentEmotion emote) {
    // The names follow the enum's numeric order, so the two must change together: 6 gives
    // "Attention", and anything outside 0 to 16 gives an empty name.
    static constexpr const char* Names[] = {"Happy",  "Sad",   "Angry", "Alert", "Embarrassed", "Stinky",
                                            "Attention", "Cry", "Dazed", "Laugh", "Heart",       "Smile",
                                            "Star",   "Poop",  "Like",  "Dislike", "Tired"};
    const auto i = static_cast<int>(emote);
    return i >= 0 && i < static_cast<int>(std::size(Names)) ? Names[i] : "";
}

void EmoticonFeedback::Show(Engine::Core::Transform* followed, StudentEmotion emote, float lifetime) {
    StopSequence(sequence);
    lifeDuration = lifetime;
    target = followed;
    hasTarget = followed != nullptr;
    shown = true;
    if (label) label->SetText(fmt::format(fmt::runtime(SpriteFormat), EmotionName(emote)));
    // Placed at once, so that a reused bubble does not wait at its old place for the next OnFrame.
    if (hasTarget) GetTransform().SetPosition(target->Position() + Engine::Core::Vec3{offset.x, offset.y, 0});

    if (!container) return;
    container->SetLocalScale({0, 0, 0});
    container->SetLocalPosition({0, 0, 0});
    auto seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(*container, 1.0f, showDuration).SetEase(Ease::OutBack));
    // With both durations at 0.2 and a lifetime of 1, the bubble goes back after 0.2 + 1 + 0.2 =
    // 1.4 s. Without a positive lifetime the sequence is the scale-in alone.
    if (lifeDuration > 0) {
        seq.AppendInterval(lifeDuration);
        seq.Append(Tweens::Scale(*container, 0.0f, hideDuration).SetEase(Ease::InBack));
        seq.AppendCallback([this] {
            sequence = {};
            ReleaseToPool();
        });
    }
    sequence = seq;
}

void EmoticonFeedback::OnFrame() {
    if (hasTarget && target) GetTransform().SetPosition(target->Position() + Engine::Core::Vec3{offset.x, offset.y, 0});
}

// Put away by anything else (its parent going inactive): no old sequence may touch it later.
void EmoticonFeedback::OnDisabled() { StopSequence(sequence); }

void EmoticonFeedback::Release() {
    if (!shown) return;
    try {
        StopSequence(sequence);
        if (container) container->SetLocalScale({0, 0, 0});
        ReleaseToPool();
    } catch (const std::exception& ex) {
        Engine::Core::Log::Warning("An emotion bubble could not be released: {}", ex.what());
    }
}

void EmoticonFeedback::ReleaseToPool() {
    // The state is cleared before the object is put away, so OnDisabled finds no sequence to kill
    // and a second Release returns early.
    shown = false;
    sequence = {};
    target = nullptr;
    hasTarget = false;
    if (pool)
        pool->Release(this);
    else
        Object().SetActive(false);
    // Raised last, so listeners find the bubble already put away.
    finished.Raise();
}

}  // namespace Game::Feedback
