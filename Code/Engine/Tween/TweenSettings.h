#pragma once
// The chainable settings of Tween and Sequence handles; each returns the handle itself:
//   Tweens::Scale(t, 1.4f, 0.3f).SetEase(Ease::OutBack).SetLoops(4, LoopType::Yoyo).OnComplete(done);
// Settings are read when the tween starts playing, except loops and delay of a tween put in a
// sequence: set those before adding it.
#include <functional>

#include "Engine/Tween/TweenHandle.h"

namespace Engine::Tween {

template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease) {
        SetEaseImpl(ease);
        return Me();
    }
    // Waits this long (seconds of its own clock) before starting; OnStart follows the delay.
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return Me();
    }
    // Plays `loops` passes (−1: endless; 0 counts as 1). Yoyo passes go back the way they came.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return Me();
    }
    // True: real time, unaffected by the time scale. False (the default): game time.
    Self& SetUpdate(bool independentOfTimeScale) {
        SetUpdateImpl(independentOfTimeScale);
        return Me();
    }
    // What Tweens::Kill(target) matches.
    Self& SetTarget(const void* target) {
        SetTargetImpl(target);
        return Me();
    }
    // The end value counts from the start value (end = start + given value).
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return Me();
    }
    // Killed when this object is destroyed (the transform shortcuts link their object already).
    Self& KillWith(Core::SceneObject& object) {
        KillWithImpl(object);
        return Me();
    }

    // When it starts playing, after its delay (inside a sequence: each time the sequence reaches it).
    Self& OnStart(std::function<void()> fn) { return Callback(&TweenCore::onStart, std::move(fn)); }
    // After each move of its values.
    Self& OnUpdate(std::function<void()> fn) { return Callback(&TweenCore::onUpdate, std::move(fn)); }
    // After each finished pass, the last one included.
    Self& OnStepComplete(std::function<void()> fn) { return Callback(&TweenCore::onStepComplete, std::move(fn)); }
    // When it reaches its end (never for an endless tween, except through Complete).
    Self& OnComplete(std::function<void()> fn) { return Callback(&TweenCore::onComplete, std::move(fn)); }
    // When it is killed, whether it ended or not.
    Self& OnKill(std::function<void()> fn) { return Callback(&TweenCore::onKill, std::move(fn)); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Callback(std::function<void()> TweenCore::*which, std::function<void()> fn) {
        SetCallback(which, std::move(fn));
        return Me();
    }
};

}  // namespace Engine::Tween
