#pragma once
// Owns and steps every tween of one application (Application::Global<TweenManager>()).
//
// Stepping: a TweenRunner component calls Update once per frame in the per-frame phase, with
// the frame's game delta (scaled, so time scale 0 freezes game-time tweens) and its real delta
// (for tweens SetUpdate(true)). The runner is made on demand, on an object "[Tweens]" of the
// current scene, when the first tween is made; it ends with its scene, and so do the tweens
// made while that scene was current. Tests may also call Update themselves.
//
// Tweens live in reused slots: after the first frames, playing, finishing and making tweens of
// the same kinds allocates nothing but their callbacks. A handle names a slot and its
// generation, so a handle to a finished tween simply reads as inactive.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/Tween/TweenCore.h"

namespace Engine::Core {
class Application;
}

namespace Engine::Tween {

class TweenRunner;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of Application::Current().
    static TweenManager& Current();
    // Whether `manager` still exists. A process that runs two applications (tests stepping two
    // academies side by side) can leave a component of one holding a handle made by the other's
    // manager; once that manager is gone the handle must read as finished, not dangle.
    static bool Alive(const TweenManager* manager);

    // One frame: game-time tweens advance by gameDelta, real-time ones by realDelta. Tweens
    // made during the update first move in the next one.
    void Update(float gameDelta, float realDelta);

    // Kills every tween (and sequence holding a tween) whose target or link is `target`.
    // Returns how many top-level tweens were killed.
    int KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // Runs every tween to its end, with all callbacks (endless loops end after their current pass).
    void CompleteAll();
    // Top-level tweens and sequences still alive.
    int ActiveCount() const;
    // Tweens made since the scene `scene` became current end with it (the runner calls this).
    void KillScene(const void* scene);

    // --- used by the handles and the factories --------------------------------------------
    uint32_t Make(TweenKind kind);
    TweenCore* Find(uint32_t slot, uint32_t generation);
    const TweenCore* Find(uint32_t slot, uint32_t generation) const;
    TweenCore& At(uint32_t slot) { return *slots[slot]; }
    void Kill(uint32_t slot, bool complete);
    void Complete(uint32_t slot);
    // Moves a top-level tween to a time of its timeline (delay included) without callbacks.
    void Goto(uint32_t slot, double time);
    void Restart(uint32_t slot);
    // Nests `child` in `sequence` at `at`; false (logged) when it cannot be nested.
    bool Nest(uint32_t sequence, uint32_t child, double at);
    static double Length(const TweenCore& c);

    // Makes the runner in the current scene when there is none.
    void EnsureRunner();
    void RunnerGone(TweenRunner* runner);

private:
    struct Busy;
    void MoveTo(TweenCore& c, double next, bool fire);
    void MoveBack(TweenCore& c, double next);
    void Pass(TweenCore& c, int loop, double from, double to, bool fire);
    void Sweep(TweenCore& seq, double from, double to, bool fire);
    void Begin(TweenCore& c, bool fire);
    void Apply(TweenCore& c, double t);
    void KillCore(TweenCore& c, bool complete);
    void CompleteCore(TweenCore& c);
    void Recycle();
    bool RootAlive(const TweenCore& c) const;

    std::vector<std::unique_ptr<TweenCore>> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> roots;    // top-level tweens in the order they were made
    std::vector<uint32_t> pending;  // made while updating; join `roots` afterwards
    std::vector<uint32_t> dead;     // killed, their slots reused once nothing runs
    int busy = 0;
    Core::Application* app = nullptr;
    TweenRunner* runner = nullptr;
};

}  // namespace Engine::Tween
