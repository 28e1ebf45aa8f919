/*
 * Moves each student's dog picture between its student and the room's container as room, seat and
 * release events arrive. TakeDog puts a picture under the container and notes the student's id in
 * dogsAway; GiveBack removes the id and returns the picture. WalkDogAway and ShowGroomed are
 * routines that may wait several frames for a picture to exist, so they recheck the shared sets
 * dogsAway and seated after waiting, since GiveBack can run in between.
 */
#include "Game/Station/Visuals/GroomingStationVisual.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Core/Constants.h"
#include "Game/Core/Utils/VectorUtils.h"
#include "Game/Station/Visuals/StudentPictures.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;
using Core::Constants;
using Core::Utils::VectorUtils;
using Engine::Core::Vec3;

void GroomingStationVisual::Initialize() {
    WanderingStationVisualBase::Initialize();
    if (!parent || !state) return;
    groomingSubscriptions += parent->StudentPutDog().Connect([this](IStudent* s, Vec3 at) { StudentPutDog(s, at); });
    // A student done with the room, through a seat or sent away without one.
    groomingSubscriptions += parent->StudentFinished().Connect(
        [this](Abstraction::Station::IStudentStation*, IStudent* s) { GiveBack(s); });
    if (auto* students = Resolve<Abstraction::Student::IStudentManager>())
        groomingSubscriptions += students->StudentReleased().Connect([this](IStudent* s) { GiveBack(s); });
    // Every seat, not seat 0 only: with three seats each student must get its own dog back.
    const auto& seats = state->SeatInfo();
    // The first seat is the origin for the other seats' dog spots. With no seats it stays null,
    // and SeatStudentStarted then shows the bar without starting a dog routine.
    seat = seats.empty() ? nullptr : seats.front();
    for (auto* each : seats) {
        groomingSubscriptions += each->StudentStarted().Connect(
            [this, each](IStudent* s, float time, float end) { SeatStudentStarted(s, time, end, each); });
        groomingSubscriptions += each->StudentFinished().Connect([this](IStudent* s) { GiveBack(s); });
    }
}

void GroomingStationVisual::OnDestroyed() {
    // The handlers capture this, so they are disconnected before the base class tears down.
    groomingSubscriptions.Clear();
    WanderingStationVisualBase::OnDestroyed();
}

Engine::Core::Transform* GroomingStationVisual::Container() {
    return visualsTransform ? visualsTransform : &GetTransform();
}

// Returns null and records nothing when the student has no picture yet, so an id in dogsAway means
// a picture was really taken. Taking the same dog again at the seat, after its walk, leaves one
// entry in the set.
Abstraction::Student::IStudentDogVisual* GroomingStationVisual::TakeDog(IStudent* student) {
    auto* dog = DogPictureOf(student);
    if (!dog) return nullptr;
    dog->SetParent(Container());
    dog->SetShownAtAnyRank(true);
    dogsAway.insert(student->StudentId());
    return dog;
}

void GroomingStationVisual::StudentStartedWandering(IStudent* student, float processingTime, float endTime) {
    WanderingStationVisualBase::StudentStartedWandering(student, processingTime, endTime);
    // An end time of 0 leaves the dog with its student here; StudentPutDog takes it over when that
    // event comes.
    if (endTime == 0) return;
    // A restored wanderer's dog is away being groomed.
    if (auto* dog = TakeDog(student)) dog->SetVisualActive(false);
}

void GroomingStationVisual::StudentPutDog(IStudent* student, Vec3 dogPosition) {
    if (!student) return;
    if (auto* path = student->Path()) path->SetMovementVector(Constants::DirectionSouth);
    // A position within 1e-5 of zero on all three axes means none was given, so the walk starts at
    // putDogPosition. For example (0, 0, 0) is replaced, while (0, 1, 0) is used as it is.
    const bool live = std::abs(dogPosition.x) < 1e-5f && std::abs(dogPosition.y) < 1e-5f &&
                      std::abs(dogPosition.z) < 1e-5f;
    StartRoutine(WalkDogAway(student, live ? putDogPosition : dogPosition));
}

Engine::Core::Routine GroomingStationVisual::WalkDogAway(IStudent* student, Vec3 from) {
    // The heading comes from the two fixed points, not from the starting point, so a dog starting
    // part of the way along keeps the same direction and the same end test.
    const Vec3 direction = VectorUtils::GetMovementVector(putDogPosition, dogGonePosition);
    while (!DogPictureOf(student)) {
        if (IsReleased(student)) co_return;
        co_await Engine::Core::NextFrame{};
    }
    // Cannot be null: the loop above has just seen the picture, and the routine does not suspend
    // in between.
    auto* dog = TakeDog(student);
    dog->SetPosition(from, Constants::DirectionSouth, false);
    while (true) {
        // Given back meanwhile (its student left the room): the dog is its student's again.
        if (IsReleased(student) || !dogsAway.contains(student->StudentId())) co_return;
        const Vec3 at = dog->Position();
        // Tested before the step, so a dog that starts beyond the end is hidden without moving. A
        // hidden dog stays in dogsAway, which keeps it the room's until GiveBack.
        if (VectorUtils::PassedDestination(at, dogGonePosition, direction)) {
            dog->SetVisualActive(false);
            co_return;
        }
        const float step = GetScene().App().GetTime().deltaTime * DogSpeed;
        dog->SetPosition(at + direction * step, direction, false);
        co_await Engine::Core::NextFrame{};
    }
}

void GroomingStationVisual::SeatStudentStarted(IStudent* student, float processingTime, float endTime,
                                               Abstraction::Station::IStudentSeatInfo* at) {
    ShowBar(student, processingTime, endTime);
    if (!student || !at || !seat) return;
    seated.insert(student->StudentId());
    // With the first seat at x = 2, this seat at x = 5 and dogAppearPosition at x = 2.5, the dog
    // appears at x = 5.5.
    StartRoutine(ShowGroomed(student, dogAppearPosition + (at->WorldPosition() - seat->WorldPosition())));
}

Engine::Core::Routine GroomingStationVisual::ShowGroomed(IStudent* student, Vec3 at) {
    const int32_t id = student->StudentId();
    while (!DogPictureOf(student)) {
        if (IsReleased(student) || !seated.contains(id)) co_return;
        co_await Engine::Core::NextFrame{};
    }
    // The loop looks at seated only while the picture is missing. If the picture turns up after
    // the student has left the seat, this stops the dog being taken into the room again after
    // GiveBack has run.
    if (!seated.contains(id)) co_return;
    auto* dog = TakeDog(student);
    dog->SetPosition(at, Constants::DirectionSouth, false);
    dog->SetVisualActive(true);
}

void GroomingStationVisual::GiveBack(IStudent* student) {
    // Cleared even when no dog is held, because a ShowGroomed still waiting for its picture ends
    // on this.
    if (student) seated.erase(student->StudentId());
    // Seat finish, room finish and release can all arrive for one student; the first call erases
    // the id and later ones stop here, leaving the dog's parent and visibility alone.
    if (!student || dogsAway.erase(student->StudentId()) == 0) return;
    if (auto* dog = DogPictureOf(student)) {
        dog->ClearParent();
        dog->ClearPosition();
        dog->SetShownAtAnyRank(false);
        dog->SetVisualActive(true);
    }
}

}  // namespace Game::Station::Visuals
