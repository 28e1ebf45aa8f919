#pragma once
// The seat picture of a changing booth: a new student walks in (the animator's trigger "Enter")
// and is hidden HideStudentDelay later with its path paused; a restored student is hidden at
// once and the booth plays "Working". At the finish the booth plays its exit (trigger "Exit"),
// whose clip event "ShowStudent" shows the finished student again and lets it walk on.
//
// The booth keeps the student whose exit plays apart from the next one seated: a new student
// may sit down before the last one's exit event, and the event shows exactly the finished
// student; a hide still waiting when its student finishes does nothing. Should a second
// student finish before the first one's exit event, the first is let out at once.
#include "Engine/Core/Event.h"
#include "Engine/Render/Animator.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class ChangingRoomSeatVisual final : public StudentSeatVisual {
public:
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Exit = "Exit";
    static constexpr const char* Working = "Working";
    static constexpr const char* ShowStudentEvent = "ShowStudent";
    static constexpr float HideStudentDelay = 0.3f;

    template <class V>
    void Fields(V& v) {
        StudentSeatVisual::Fields(v);
        v("animator", animator);
    }
    template <class V>
    static void Methods(V& v) {
        v("ShowStudent", &ChangingRoomSeatVisual::ShowStudent);
    }

    // The exit animation's event.
    void ShowStudent();

    Abstraction::Student::IStudent* SeatStudent() const { return seatStudent; }
    Abstraction::Student::IStudent* ExitingStudent() const { return exitingStudent; }
    Engine::Render::Animator* GetAnimator() const { return animator; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SeatStartedInternal(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                             Abstraction::Station::IStudentSeatInfo* seat) override;
    void SeatOnStudentFinished(Abstraction::Student::IStudent* student) override;

private:
    Engine::Core::Routine HideAfterEntering(Abstraction::Student::IStudent* student);
    static void Hide(Abstraction::Student::IStudent* student);
    static void Release(Abstraction::Student::IStudent* student);

    Engine::Render::Animator* animator = nullptr;
    Abstraction::Student::IStudent* seatStudent = nullptr;
    Abstraction::Student::IStudent* exitingStudent = nullptr;
    Engine::Core::Connection showStudentEvent;
};

}  // namespace Game::Station::Visuals
