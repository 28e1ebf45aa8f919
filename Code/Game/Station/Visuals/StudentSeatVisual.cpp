/*
 * Turns the started and finished events of a seat, or of a group sharing one picture, into a bar,
 * a parked dog and the picture's own events. Initialize binds the main seat and finds the bar
 * pool, AddSecondarySeats follows further seats with the same handlers, and OnDestroyed cuts them
 * all.
 */
#include "Game/Station/Visuals/StudentSeatVisual.h"

#include "Engine/Core/Log.h"
#include "Framework/Abstraction/IPoolManager.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"

namespace Game::Station::Visuals {

using Abstraction::Station::IStudentSeatInfo;
using Abstraction::Student::IStudent;

void StudentSeatVisual::Initialize(IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) {
    mainSeat = seat;
    Follow(seat);
    auto* pools = parent ? parent->Resolve<Framework::Abstraction::IPoolManager>() : nullptr;
    if (!pools || !pools->TryGetPool<SeatProgressionVisual>(PlainPool, progressionPool)) {
        // A null pool is what GetProgressionVisual tests for, so the picture goes on working
        // without bars.
        progressionPool = nullptr;
        Engine::Core::Log::Warning("The seat picture '{}' finds no pool \"{}\": it shows no bar", ObjectName(),
                                   PlainPool);
    }
    // Raised last, so listeners find the main seat and the pool already settled.
    onInitialized.Raise();
}

void StudentSeatVisual::AddSecondarySeats(std::span<IStudentSeatInfo* const> seats) {
    secondarySeats.assign(seats.begin(), seats.end());
    for (auto* seat : secondarySeats) Follow(seat);
}

void StudentSeatVisual::Follow(IStudentSeatInfo* seat) {
    if (!seat) return;
    // The seat is captured because the event does not carry it, and in a group the bar and dog
    // belong at the seat that raised it.
    seatSubscriptions += seat->StudentStarted().Connect(
        [this, seat](IStudent* s, float processing, float end) { SeatStartedInternal(s, processing, end, seat); });
    seatSubscriptions += seat->StudentFinished().Connect([this](IStudent* s) { SeatOnStudentFinished(s); });
}

SeatProgressionVisual* StudentSeatVisual::GetProgressionVisual(IStudent*) {
    return progressionPool ? progressionPool->Get() : nullptr;
}

Abstraction::Student::IStudentDogVisual* StudentSeatVisual::DogPicture(IStudent* student) const {
    auto* dog = student ? student->Dog() : nullptr;
    return dog ? dog->Visual() : nullptr;
}

void StudentSeatVisual::SeatStartedInternal(IStudent* student, float processingTime, float endTime,
                                            IStudentSeatInfo* seat) {
    const auto at = seat->WorldPosition();
    if (auto* bar = GetProgressionVisual(student))
        bar->Show(Engine::Core::Vec3{at.x + progressionVisualOffset.x, at.y + progressionVisualOffset.y, 0},
                  processingTime, endTime);
    // A dog without a picture (none bound yet) is left alone.
    if (takeDog)
        if (auto* dog = DogPicture(student)) dog->SetPosition(at + dogPositionOffset, lookDirection, true);
    // Set before the raise, so a SeatStart listener can read CurrentStudent.
    currentStudent = student;
    seatStart.Raise();
}

void StudentSeatVisual::SeatOnStudentFinished(IStudent* student) {
    if (takeDog)
        if (auto* dog = DogPicture(student)) dog->ClearPosition();
    // Invoked before the student is cleared, so the bound call can still read CurrentStudent.
    studentFinished.Invoke();
    currentStudent = nullptr;
}

}  // namespace Game::Station::Visuals
