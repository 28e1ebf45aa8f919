/*
 * Connects an add-on to its seat picture and, once that has a seat, to the seat's start and finish
 * events, which end in the two virtual handlers. OnCreated covers both orders of creation, so
 * SeatVisualInitialized can be reached from the event or directly. The helpers for showing a
 * student and hearing clip events serve ChangingRoomSeatVisual as well.
 */
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

#include <string>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/Student/IStudentDog.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;

StudentSeatVisual* ClassroomSeatAddOn::SeatVisual() const {
    return classroomSeatVisual ? classroomSeatVisual : GetComponent<StudentSeatVisual>();
}

void ClassroomSeatAddOn::OnCreated() {
    classroomSeatVisual = SeatVisual();
    if (!classroomSeatVisual) return;
    connections += classroomSeatVisual->OnInitialized().Connect([this] { SeatVisualInitialized(); });
    // A picture initialised before this add-on was created (an add-on added later).
    if (classroomSeatVisual->SeatInfo()) SeatVisualInitialized();
}

void ClassroomSeatAddOn::OnDestroyed() {
    connections.Clear();
}

void ClassroomSeatAddOn::SeatVisualInitialized() {
    // Stops a second subscription, which would call the handlers twice for one student, should the
    // picture raise OnInitialized again.
    if (studentSeatInfo) return;
    studentSeatInfo = classroomSeatVisual->SeatInfo();
    if (!studentSeatInfo) return;
    connections += studentSeatInfo->StudentStarted().Connect([this](IStudent* s, float, float) { StudentStarted(s); });
    connections += studentSeatInfo->StudentFinished().Connect([this](IStudent* s) { StudentFinished(s); });
}

Abstraction::Student::IStudentDogVisual* ClassroomSeatAddOn::DogOf(IStudent* student) {
    auto* dog = student ? student->Dog() : nullptr;
    return dog ? dog->Visual() : nullptr;
}

void SetStudentShown(IStudent* student, bool shown) {
    if (auto* t = student ? student->Transform() : nullptr) t->Object().SetActive(shown);
}

Engine::Core::Connection ListenToClipEvent(const Engine::Core::Component& owner, Engine::Render::Animator* animator,
                                           std::string_view event, std::function<void()> handler) {
    if (!animator || &animator->Object() == &owner.Object()) return {};
    // The lambda keeps only a view of the event name, so its text must outlive the connection; a
    // string literal does.
    return animator->ClipEvent().Connect([event, handler = std::move(handler)](const std::string& name) {
        if (name == event) handler();
    });
}

}  // namespace Game::Station::Visuals
