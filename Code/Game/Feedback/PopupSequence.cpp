/*
 * Builds the popup animation out of callbacks for height and alpha, so one sequence serves
 * different kinds of popup. The world version only supplies callbacks that read and write a
 * transform's y. The caller keeps the returned tween and must stop it before the objects it moves
 * are gone.
 */
#include "Game/Feedback/PopupSequence.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Core/Utils/NumberFormat.h"

namespace Game::Feedback {

using Engine::Tween::Ease;
using Engine::Tween::Tweens;

Engine::Tween::Tween PlayPopupSequence(const PopupTimings& timings, Engine::Core::Transform* container,
                                       std::function<float()> getHeight, std::function<void(float)> setHeight,
                                       std::function<void(float)> setAlpha, std::function<void()> done) {
    if (container) container->SetLocalScale({0, 0, 0});
    // Called before setAlpha is moved into the fade below, after which it may no longer be used
    // here.
    setAlpha(1);
    auto seq = Tweens::NewSequence();
    // Without a container an equal wait takes the place of the scaling, so with the defaults the
    // rise starts at 0.4 s either way.
    if (container)
        seq.Append(Tweens::Scale(*container, 1.0f, timings.showDuration).SetEase(Ease::OutBack));
    else
        seq.AppendInterval(timings.showDuration);
    seq.AppendInterval(timings.showDuration);
    // Relative: the rise starts from wherever the popup was placed after it was activated.
    seq.Append(Tweens::To(std::move(getHeight), std::move(setHeight), timings.moveDistance, timings.hideDuration)
                   .SetRelative()
                   .SetEase(Ease::OutCubic));
    // Join runs the fade alongside the rise; both last hideDuration, so done follows the end of
    // both.
    seq.Join(Tweens::FromTo(std::move(setAlpha), 1.0f, 0.0f, timings.hideDuration).SetEase(Ease::InCubic));
    seq.AppendCallback(std::move(done));
    return seq;
}

Engine::Tween::Tween PlayWorldPopupSequence(const PopupTimings& timings, Engine::Core::Transform& popup,
                                            Engine::Core::Transform* container, std::function<void(float)> setAlpha,
                                            std::function<void()> done) {
    return PlayPopupSequence(
        timings, container, [&popup] { return popup.Position().y; },
        [&popup](float y) {
            // The position is read anew at each step, so changes to x and z made meanwhile are
            // kept.
            auto p = popup.Position();
            p.y = y;
            popup.SetPosition(p);
        },
        std::move(setAlpha), std::move(done));
}

std::string PopupText(uint64_t count) { return "+" + Core::Utils::NumberFormat::Format(count, "0.#"); }

}  // namespace Game::Feedback
