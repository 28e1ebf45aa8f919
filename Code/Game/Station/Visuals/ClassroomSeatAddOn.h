#pragma once
// What the classroom seats' animated add-ons share: placed beside a classroom's seat picture
// (`classroomSeatVisual`, the seat picture on the same object when not set), each waits for
// the picture's OnInitialized, then follows its main seat's StudentStarted and StudentFinished.
// They use the seat picture's base only, so they sit beside any kind of seat picture.
//
// An add-on's animator may sit on another object than the add-on (on the figure or dog it
// moves); the clip events the add-on listens for then reach it through the animator's
// ClipEvent instead of the methods of its own object (see ListenToClipEvent).
#include <functional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Render/Animator.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class ClassroomSeatAddOn : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("classroomSeatVisual", classroomSeatVisual);
    }

    // The seat picture followed: `classroomSeatVisual`, or the one on the add-on's object.
    StudentSeatVisual* SeatVisual() const;
    // The seat picture's main seat, once the picture is initialised.
    Abstraction::Station::IStudentSeatInfo* StudentSeatInfo() const { return studentSeatInfo; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    virtual void StudentStarted(Abstraction::Student::IStudent* student) = 0;
    virtual void StudentFinished(Abstraction::Student::IStudent* student) = 0;

    // The student's own dog picture, or null.
    static Abstraction::Student::IStudentDogVisual* DogOf(Abstraction::Student::IStudent* student);

    Abstraction::Station::IStudentSeatInfo* studentSeatInfo = nullptr;

private:
    void SeatVisualInitialized();

    StudentSeatVisual* classroomSeatVisual = nullptr;
    Engine::Core::Connections connections;
};

// Shows or hides a student's own figure (its scene object).
void SetStudentShown(Abstraction::Student::IStudent* student, bool shown);

// Calls `handler` on each clip event `event` of `animator` when the animator sits on another
// object than `owner`; on the owner's own object the animator calls the owner's method of that
// name itself, so nothing is subscribed (the handler would run twice).
Engine::Core::Connection ListenToClipEvent(const Engine::Core::Component& owner, Engine::Render::Animator* animator,
                                           std::string_view event, std::function<void()> handler);

}  // namespace Game::Station::Visuals
