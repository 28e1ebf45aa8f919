#pragma once
// The picture of one seat (or of a group of seats that share one picture): shown once the seat
// is bought; while a student sits it shows a bar filling over the lesson and, when it takes
// dogs, parks the student's dog beside it. Seat props and animated add-ons follow its events.
#include <span>
#include <vector>

#include "Engine/Assets/BoundCall.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Station/Visuals/SeatProgressionVisual.h"

namespace Game::Station::Visuals {

class StudentSeatVisual : public Engine::Core::Component {
public:
    static constexpr const char* PlainPool = "seat_progression_visual";

    template <class V>
    void Fields(V& v) {
        v("progressionVisualOffset", progressionVisualOffset)("takeDog", takeDog)("dogPositionOffset",
                                                                                  dogPositionOffset)(
            "lookDirection", lookDirection)("studentFinished", studentFinished);
    }

    virtual void Initialize(Abstraction::Station::IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent);
    void AddSecondarySeats(std::span<Abstraction::Station::IStudentSeatInfo* const> seats);

    Abstraction::Station::IStudentSeatInfo* SeatInfo() const { return mainSeat; }
    const std::vector<Abstraction::Station::IStudentSeatInfo*>& SecondarySeats() const { return secondarySeats; }
    Abstraction::Student::IStudent* CurrentStudent() const { return currentStudent; }
    void SetCurrentStudent(Abstraction::Student::IStudent* s) { currentStudent = s; }
    Engine::Core::Event<>& SeatStart() { return seatStart; }
    Engine::Core::Event<>& OnInitialized() { return onInitialized; }

protected:
    void OnDestroyed() override { seatSubscriptions.Clear(); }
    virtual void SeatStartedInternal(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                                     Abstraction::Station::IStudentSeatInfo* seat);
    virtual void SeatOnStudentFinished(Abstraction::Student::IStudent* student);
    // The bar for this student; the base takes one from the plain pool (null without it).
    virtual SeatProgressionVisual* GetProgressionVisual(Abstraction::Student::IStudent* student);

    Engine::Core::IObjectPool<SeatProgressionVisual*>* progressionPool = nullptr;

private:
    void Follow(Abstraction::Station::IStudentSeatInfo* seat);
    Abstraction::Student::IStudentDogVisual* DogPicture(Abstraction::Student::IStudent* student) const;

    Engine::Core::Vec3 progressionVisualOffset{0, 1.2f, 0};
    bool takeDog = false;
    Engine::Core::Vec3 dogPositionOffset{};
    Engine::Core::Vec3 lookDirection{};
    Engine::Assets::BoundCall studentFinished;
    Abstraction::Station::IStudentSeatInfo* mainSeat = nullptr;
    std::vector<Abstraction::Station::IStudentSeatInfo*> secondarySeats;
    Abstraction::Student::IStudent* currentStudent = nullptr;
    Engine::Core::Event<> seatStart;
    Engine::Core::Event<> onInitialized;
    Engine::Core::Connections seatSubscriptions;
};

}  // namespace Game::Station::Visuals
