/*
 * Runs the segmented progress bars shown at seats, the pool that lends them out, and the tap on a
 * lazy student's bar. Start sets the end time and launches Run, which refills the bar each frame
 * until time is up or Release is called; End then resets it and hands it back to the pool. The
 * pool passes game stops on to the bars in use, and it and its bars point at each other, so each
 * side clears the link when it is destroyed.
 */
#include "Game/Station/Visuals/SeatProgressionVisual.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Station::Visuals {

namespace {
float Now() { return static_cast<float>(Engine::Core::CurrentGameTime()); }
}  // namespace

void SeatProgressionVisual::OnCreated() {
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::Render::SpriteRenderer>();
    if (spriteRenderer) segmentCount = static_cast<int32_t>(spriteRenderer->GetMaterial().GetFloat(SegmentCount, 0));
    mainParent = Object().Parent();
}

void SeatProgressionVisual::Initialize(SeatProgressionVisualPool* owner) {
    pool = owner;
    mainParent = Object().Parent();
    SetProgression(0);
    Object().SetActive(false);
}

void SeatProgressionVisual::SetProgression(float progress) {
    if (!spriteRenderer) return;
    const float p = std::clamp(progress, 0.0f, 1.0f);
    // The material stores segments taken away, not filled: with 8 segments, progress 0.25 writes 8
    // - 2 = 6. Progression reverses this, 1 - 6 / 8 = 0.25.
    spriteRenderer->GetMaterial().SetFloat(RemovedSegments, static_cast<float>(segmentCount) - p * segmentCount);
}

float SeatProgressionVisual::Progression() const {
    if (!spriteRenderer || segmentCount <= 0) return 0;
    return 1.0f - spriteRenderer->GetMaterial().GetFloat(RemovedSegments, 0) / static_cast<float>(segmentCount);
}

void SeatProgressionVisual::Show(Engine::Core::Vec3 position, float processing, float end) {
    GetTransform().SetPosition(position);
    Start(processing, end);
}

void SeatProgressionVisual::Show(Engine::Core::Transform* parent, Engine::Core::Vec3 localPosition, float processing,
                                 float end) {
    if (parent) Object().SetParent(&parent->Object());
    GetTransform().SetLocalPosition(localPosition);
    Start(processing, end);
}

void SeatProgressionVisual::Start(float processing, float end) {
    processingTime = processing;
    // An end of 0 means a full run from now. Any other end resumes a run under way: with 10 s of
    // processing and 4 s left, the bar starts at 1 - 4 / 10 = 0.6.
    endTime = end == 0 ? Now() + processingTime : end;
    // Its own time, also when it is shown during a stop and resumed later.
    remainingTime = endTime - Now();
    released = false;
    running = true;
    if (routine.IsRunning()) StopRoutine(routine);
    if (!Object().ActiveInHierarchy()) Object().SetActive(true);
    SetProgression(processingTime > 0 ? 1 - remainingTime / processingTime : 1);
    routine = StartRoutine(Run());
}

Engine::Core::Routine SeatProgressionVisual::Run() {
    bool wasPaused = isPaused;
    while (true) {
        const float now = Now();
        // wasPaused is the state at the previous pass, so the end time is ignored during a pause
        // and on the first pass after it. A release ends the bar even while paused.
        if (released || (!wasPaused && now >= endTime)) {
            End();
            co_return;
        }
        if (!isPaused) {
            remainingTime = endTime - now;
            SetProgression(processingTime > 0 ? 1 - remainingTime / processingTime : 1);
        }
        wasPaused = isPaused;
        co_await Engine::Core::NextFrame{};
    }
}

void SeatProgressionVisual::End() {
    // Cleared before the bar is moved and deactivated, so that OnDisabled does not take a normal
    // finish for a bar switched off from above.
    running = false;
    released = false;
    routine = {};
    SetProgression(0);
    Object().SetParent(mainParent);
    if (pool)
        pool->Release(this);
    else
        Object().SetActive(false);
}

void SeatProgressionVisual::SetPause(bool pause) {
    if (pause == isPaused) return;
    if (pause) {
        isPaused = true;
        return;
    }
    // remainingTime stood still during the pause, so the end moves by the length of the stop:
    // paused with 4 s left, the bar ends 4 s after resuming.
    endTime = Now() + remainingTime;
    isPaused = false;
}

// Only marks the bar; Run does the clean-up on its next pass.
void SeatProgressionVisual::Release() {
    released = true;
    endTime = 0;
}

void SeatProgressionVisual::OnDisabled() {
    // Deactivated from above while running (its routine is gone with it): not by the pool.
    if (running && pool && pool->IsActiveAndEnabled()) pool->ReturnOrphan(this);
}

void SeatProgressionVisual::OnDestroyed() {
    // Destroyed with a parent it was lent to: the pool forgets it.
    if (pool) pool->Forget(this);
}

void SeatProgressionVisualPool::OnCreated() {
    gameManager = Resolve<Abstraction::IGameManager>();
    if (gameManager) {
        isPause = gameManager->IsStopped();
        stopChanged = gameManager->GameStopChanged().Connect([this] {
            isPause = gameManager->IsStopped();
            for (auto* bar : activeVisuals)
                if (bar->IsPaused() != isPause) bar->SetPause(isPause);
        });
    }
    Base::OnCreated();
}

SeatProgressionVisual* SeatProgressionVisualPool::OnCreate() {
    auto* bar = Base::OnCreate();
    if (bar) {
        made.insert(bar);
        bar->Initialize(this);
    }
    return bar;
}

void SeatProgressionVisualPool::Forget(SeatProgressionVisual* bar) {
    activeVisuals.erase(bar);
    made.erase(bar);
}

void SeatProgressionVisualPool::OnDestroyed() {
    Base::OnDestroyed();
    stopChanged.Disconnect();
    // Bars that outlive the pool must not call back into it: with a null pool, End merely
    // deactivates them and OnDestroyed does nothing.
    for (auto* bar : made) bar->pool = nullptr;
    made.clear();
    activeVisuals.clear();
}

void SeatProgressionVisualPool::OnGet(SeatProgressionVisual* bar) {
    if (bar->IsPaused() != isPause) bar->SetPause(isPause);
    activeVisuals.insert(bar);
    Base::OnGet(bar);
}

void SeatProgressionVisualPool::OnRelease(SeatProgressionVisual* bar) {
    activeVisuals.erase(bar);
    // A bar goes back unpaused, whatever the game's state; OnGet matches it to the pool's state
    // when it is next lent.
    if (bar->IsPaused()) bar->SetPause(false);
    bar->running = false;
    Base::OnRelease(bar);
}

void SeatProgressionVisualPool::ReturnOrphan(SeatProgressionVisual* bar) {
    // The pool and bar are passed as parameters because the coroutine keeps copies of those, while
    // captures would die with the temporary lambda.
    StartRoutine([](SeatProgressionVisualPool* self, SeatProgressionVisual* b) -> Engine::Core::Routine {
        co_await Engine::Core::NextFrame{};
        // In the frame between, the bar may have been destroyed, finished or shown again.
        // Membership is tested first, since it compares only the pointer and Forget removes
        // destroyed bars.
        if (self->activeVisuals.contains(b) && b->running && !b->Object().ActiveInHierarchy()) b->End();
    }(this, bar));
}

void LazySeatProgressionVisual::OnCreated() {
    lazyStudentHelper = Resolve<Abstraction::ILazyStudentHelper>();
    if (!seatProgressionVisual) seatProgressionVisual = GetComponent<SeatProgressionVisual>();
    // The tap on the bar's picture (a click listener beside it).
    if (auto* listener = GetComponent<Core::Clickable::ClickListener>())
        tapped = listener->OnClick().Connect([this] { Click(); });
}

void LazySeatProgressionVisual::Click() {
    if (!student || slapPending || !lazyStudentHelper) return;
    slapPending = true;
    // The answer may come late, so the callback checks alive before touching this object and
    // carries the number of the showing that was tapped.
    lazyStudentHelper->SlapStudent(student, [this, alive = alive, slapped = showing] {
        if (*alive) OnFinished(slapped);
    });
}

void LazySeatProgressionVisual::OnFinished(uint64_t slappedShowing) {
    // An answer for an earlier showing must not release the bar or clear the student of the
    // current one.
    if (slappedShowing != showing) return;
    slapPending = false;
    if (seatProgressionVisual && seatProgressionVisual->IsShown()) seatProgressionVisual->Release();
    student = nullptr;
}

}  // namespace Game::Station::Visuals
