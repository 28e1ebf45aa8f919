#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Items keep the order in
// which they are added; Append puts an item at the current end, Join at the start of the item
// added last, Insert at a given time. Nested tweens read their start values when the sequence
// first reaches them, so "scale to 0.5, then back to 1" works as written. A sequence takes no
// items once it has begun playing; nested tweens cannot be killed on their own.
//
// Callbacks fire when the playing sequence passes their time going forward (also each pass of
// a restart loop); the backward half of a yoyo pass moves values only.
#include <functional>

#include "Engine/Tween/Tween.h"

namespace Engine::Tween {

class Sequence final : public TweenSettings<Sequence> {
public:
    using TweenSettings<Sequence>::TweenSettings;

    Sequence& Append(const TweenHandle& tween);
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

    operator Tween() const { return Tween(manager, slot); }
};

}  // namespace Engine::Tween
