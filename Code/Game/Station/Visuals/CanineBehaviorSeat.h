#pragma once
// A classroom seat add-on: the seated student is shown as a sitting figure. A failing student
// keeps its seat (the seat is paused) until the figure has stood up: near the end of the lesson
// the animator's trigger "Stand" plays the stand-up, whose clip event "StandUp" frees the seat
// and shows the student again where the figure stood. A passing student leaves at its time with
// the unlock burst over the figure.
#include "Engine/Render/Animator.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

namespace Game::Station::Visuals {

class CanineBehaviorSeat final : public ClassroomSeatAddOn {
public:
    static constexpr const char* Stand = "Stand";
    static constexpr const char* StandUpEvent = "StandUp";
    // The stand-up starts once the lesson is this far.
    static constexpr float StandAtProgress = 0.99f;
    static constexpr Engine::Core::Vec3 EffectOffset{0, 0.2f, 0};
    static constexpr Engine::Core::Vec2 EffectSize{1, 1};

    template <class V>
    void Fields(V& v) {
        ClassroomSeatAddOn::Fields(v);
        v("animator", animator)("studentVisual", studentVisual);
    }
    template <class V>
    static void Methods(V& v) {
        v("StandUp", &CanineBehaviorSeat::StandUp);
    }

    // The stand animation's event.
    void StandUp();

    Abstraction::Student::IStudent* Student() const { return student; }
    Engine::Render::Animator* GetAnimator() const { return animator; }
    Engine::Core::SceneObject* StudentVisual() const { return studentVisual; }
    bool IsWaitingToStand() const { return routine.IsRunning(); }

protected:
    void OnCreated() override;
    void StudentStarted(Abstraction::Student::IStudent* s) override;
    void StudentFinished(Abstraction::Student::IStudent* s) override;

private:
    Engine::Core::Routine StandWhenDone();
    void ShowFigure(bool shown);

    Engine::Render::Animator* animator = nullptr;
    Engine::Core::SceneObject* studentVisual = nullptr;

    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    Abstraction::Student::IStudent* student = nullptr;
    Engine::Core::RoutineHandle routine;
    Engine::Core::Connection standUpEvent;
};

}  // namespace Game::Station::Visuals
