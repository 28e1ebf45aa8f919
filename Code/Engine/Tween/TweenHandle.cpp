/*
 * Looks the tween up afresh on each call, so a handle holds no pointer to the core itself. Core
 * checks the manager, then the slot and generation, and a null result turns the call into a no-op
 * or a zero answer. Simple settings are written straight to the core, while calls that move or
 * kill the tween go to the manager.
 */
#include "Engine/Tween/TweenHandle.h"

#include <limits>

#include "Engine/Tween/TweenLink.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine::Tween {

TweenHandle::TweenHandle(TweenManager* manager, uint32_t slot) : manager(manager), slot(slot) {
    // The slot's generation is raised when it is recycled, which is what makes this handle stop
    // matching.
    if (manager) generation = manager->At(slot).generation;
}

TweenCore* TweenHandle::Core() const {
    // The manager is looked up by address before it is used, because a handle may outlive it.
    return manager && TweenManager::Alive(manager) ? manager->Find(slot, generation) : nullptr;
}

bool TweenHandle::IsPlaying() const {
    const TweenCore* c = Core();
    // A tween brought to its end by Goto can still have its playing flag set, so both are tested.
    return c && c->playing && !c->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenCore* c = Core();
    return c && c->complete;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c) return 0;
    return static_cast<float>(includeLoops ? TweenManager::Length(*c) : c->duration);
}

float TweenHandle::Elapsed() const {
    const TweenCore* c = Core();
    return c ? static_cast<float>(c->position) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenCore* c = Core();
    return c ? c->completedLoops : 0;
}

bool TweenHandle::IsNested() const {
    const TweenCore* c = Core();
    return c && c->nested;
}

void TweenHandle::Kill(bool complete) const {
    if (Core()) manager->Kill(slot, complete);
}

void TweenHandle::Complete() const {
    if (Core()) manager->Complete(slot);
}

void TweenHandle::Pause() const {
    if (TweenCore* c = Core()) c->playing = false;
}

void TweenHandle::Play() const {
    if (TweenCore* c = Core()) c->playing = true;
}

void TweenHandle::Restart() const {
    if (Core()) manager->Restart(slot);
}

void TweenHandle::Goto(float time) const {
    if (Core()) manager->Goto(slot, time);
}

void TweenHandle::SetEaseImpl(Ease ease) const {
    if (TweenCore* c = Core()) c->ease = ease;
}

void TweenHandle::SetDelayImpl(float seconds) const {
    if (TweenCore* c = Core()) c->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::SetLoopsImpl(int loops, LoopType type) const {
    if (TweenCore* c = Core()) {
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        // An endless child would give its sequence no end, so it gets one pass, as Nest does for
        // tweens added later.
        if (c->nested && c->loops < 0) c->loops = 1;
        c->loopType = type;
    }
}

void TweenHandle::SetUpdateImpl(bool independentOfTimeScale) const {
    if (TweenCore* c = Core()) c->realTime = independentOfTimeScale;
}

void TweenHandle::SetTargetImpl(const void* target) const {
    if (TweenCore* c = Core()) c->target = target;
}

void TweenHandle::SetRelativeImpl(bool relative) const {
    if (TweenCore* c = Core()) c->relative = relative;
}

void TweenHandle::KillWithImpl(Core::SceneObject& object) const {
    if (TweenCore* c = Core()) {
        // The address is what KillTarget compares when the object's TweenLink reports the
        // destruction.
        c->link = &object;
        TweenLink::Ensure(object);
    }
}

void TweenHandle::SetCallback(std::function<void()> TweenCore::*which, std::function<void()> fn) const {
    if (TweenCore* c = Core()) c->*which = std::move(fn);
}

}  // namespace Engine::Tween
