#pragma once
// The segmented bar over a seat while a student sits there, its pools and the lazy student's
// bar. A bar fills over the lesson on game time and returns to its pool by itself at its end
// time; the game's stop (tutorial steps, the intro comic) pauses every bar out of a pool, and
// the time spent paused is added to its end.
#include <memory>
#include <set>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Framework/Core/BaseComponent.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/ILazyStudentHelper.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Station::Visuals {

class SeatProgressionVisualPool;

class SeatProgressionVisual final : public Engine::Core::Component {
public:
    static constexpr const char* RemovedSegments = "_RemovedSegments";
    static constexpr const char* SegmentCount = "_SegmentCount";

    template <class V>
    void Fields(V& v) {
        v("spriteRenderer", spriteRenderer);
    }

    // Called by the pool that made the bar.
    void Initialize(SeatProgressionVisualPool* owner);
    // endTime is the absolute game time the lesson ends at; 0 means now + processingTime.
    void Show(Engine::Core::Vec3 position, float processingTime, float endTime);
    void Show(Engine::Core::Transform* parent, Engine::Core::Vec3 localPosition, float processingTime, float endTime);
    void SetPause(bool pause);
    // Ends the bar on its next frame, paused or not; resuming does not bring it back.
    void Release();
    void SetProgression(float progress);

    bool IsPaused() const { return isPaused; }
    bool IsShown() const { return running; }
    float EndTime() const { return endTime; }
    float RemainingTime() const { return remainingTime; }
    float Progression() const;
    Engine::Render::SpriteRenderer* Renderer() const { return spriteRenderer; }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class SeatProgressionVisualPool;
    void Start(float processingTime, float endTime);
    Engine::Core::Routine Run();
    // Back under its first parent and into the pool.
    void End();

    Engine::Render::SpriteRenderer* spriteRenderer = nullptr;
    Engine::Core::SceneObject* mainParent = nullptr;
    SeatProgressionVisualPool* pool = nullptr;
    int32_t segmentCount = 0;
    float endTime = 0;
    float processingTime = 0;
    float remainingTime = 0;
    bool isPaused = false;
    bool released = false;
    bool running = false;
    Engine::Core::RoutineHandle routine;
};

class SeatProgressionVisualPool final : public Framework::Core::ObjectPoolBase<SeatProgressionVisual> {
public:
    using Base = Framework::Core::ObjectPoolBase<SeatProgressionVisual>;
    template <class V>
    void Fields(V& v) {
        Base::Fields(v);
        v("poolName", poolName);
    }
    std::string Name() const override { return poolName; }
    const std::set<SeatProgressionVisual*>& ActiveVisuals() const { return activeVisuals; }
    bool IsPause() const { return isPause; }
    // A bar whose parent went inactive (a wanderer released under it) stopped running: it comes
    // back on the next frame, unless it was shown again meanwhile.
    void ReturnOrphan(SeatProgressionVisual* bar);
    // A bar destroyed before its pool (with a parent it was lent to, or at the scene's end).
    void Forget(SeatProgressionVisual* bar);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    SeatProgressionVisual* OnCreate() override;
    void OnGet(SeatProgressionVisual* bar) override;
    void OnRelease(SeatProgressionVisual* bar) override;

private:
    std::string poolName;
    std::set<SeatProgressionVisual*> activeVisuals;
    // Every bar this pool made and that still exists: told when the pool goes first.
    std::set<SeatProgressionVisual*> made;
    Abstraction::IGameManager* gameManager = nullptr;
    bool isPause = false;
    Engine::Core::Connection stopChanged;
};

// The lazy student's bar: a tap on it slaps the student awake, and the slap's landing ends
// the bar (the classroom seat then shows a fresh one for the lesson that starts again).
class LazySeatProgressionVisual final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("seatProgressionVisual", seatProgressionVisual);
    }
    template <class V>
    static void Methods(V& v) {
        v("Click", &LazySeatProgressionVisual::Click);
    }
    // Each showing is its own: a slap asked for during an earlier one ends nothing now.
    void SetStudent(Abstraction::Student::IStudent* s) {
        student = s;
        slapPending = false;
        ++showing;
    }
    Abstraction::Student::IStudent* Student() const { return student; }
    void Click();

protected:
    void OnCreated() override;

private:
    void OnFinished(uint64_t slappedShowing);
    void OnDestroyed() override {
        *alive = false;
        tapped.Disconnect();
    }

    SeatProgressionVisual* seatProgressionVisual = nullptr;
    Abstraction::ILazyStudentHelper* lazyStudentHelper = nullptr;
    Abstraction::Student::IStudent* student = nullptr;
    bool slapPending = false;
    uint64_t showing = 0;
    Engine::Core::Connection tapped;
    // The slap's callback may outlive the bar.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Game::Station::Visuals
