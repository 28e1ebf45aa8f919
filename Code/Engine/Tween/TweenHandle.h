#pragma once
// What Tween and Sequence handles share: a slot of the TweenManager and its generation. A
// handle is a small value; copying it names the same tween. Once the tween is killed (or has
// completed and gone) every operation on its handles does nothing and the queries read false
// or 0, so holding a handle to an old tween is always safe.
#include <cstdint>

#include "Engine/Tween/TweenCore.h"

namespace Engine::Core {
class SceneObject;
}

namespace Engine::Tween {

class TweenManager;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint32_t slot);

    // Alive: made and neither killed nor finished.
    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const;
    // Has reached its end (a finished tween is killed at once unless completed by Goto).
    bool IsComplete() const;
    // One pass or, with includeLoops, every pass plus the delay (infinity when endless).
    float Duration(bool includeLoops = true) const;
    // Time played since it began, delay included.
    float Elapsed() const;
    int CompletedLoops() const;
    bool IsNested() const;

    // Stops the tween where it stands (or, with complete, after jumping to its end with all
    // callbacks). OnKill runs either way.
    void Kill(bool complete = false) const;
    // Jumps to the end, running every callback on the way (OnStart, nested callbacks, OnUpdate,
    // OnComplete), then kills it. An endless tween ends where its current pass ends.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Back to the start (before its delay) and playing; OnStart runs again when it starts.
    void Restart() const;
    // Puts it at `time` of its timeline (delay included) without callbacks.
    void Goto(float time) const;

    bool operator==(const TweenHandle& o) const {
        return manager == o.manager && slot == o.slot && generation == o.generation;
    }

    TweenManager* Manager() const { return manager; }
    uint32_t Slot() const { return slot; }

protected:
    TweenCore* Core() const;
    void SetEaseImpl(Ease ease) const;
    void SetDelayImpl(float seconds) const;
    void SetLoopsImpl(int loops, LoopType type) const;
    void SetUpdateImpl(bool independentOfTimeScale) const;
    void SetTargetImpl(const void* target) const;
    void SetRelativeImpl(bool relative) const;
    void KillWithImpl(Core::SceneObject& object) const;
    void SetCallback(std::function<void()> TweenCore::*which, std::function<void()> fn) const;

    TweenManager* manager = nullptr;
    uint32_t slot = NoSlot;
    uint32_t generation = 0;
};

}  // namespace Engine::Tween
