#pragma once
// The grooming station's picture: an entrant puts its dog down, the dog walks off and
// vanishes while its student wanders, and it reappears groomed at the student's seat (each
// seat's spot is `dogAppearPosition` shifted by the seat's offset from seat 0). The dog is
// drawn through all of this whatever its student's rank (the room's visitors come from the mid
// exam, below the rank from which dogs are drawn elsewhere). Afterwards the dog follows its
// student again, shown as its rank has it: when its student leaves its seat, leaves the room
// without one (a full seat queue sends it away) or is released. The station has no seat
// pictures: its seat step shows the bar.
#include <set>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Game/Station/GroomingStation.h"
#include "Game/Station/Visuals/WanderingStationVisualBase.h"

namespace Game::Station::Visuals {

class GroomingStationVisual : public WanderingStationVisualBase<GroomingStation> {
public:
    static constexpr float DogSpeed = 0.5f;

    template <class V>
    void Fields(V& v) {
        WanderingStationVisualBase::Fields(v);
        v("putDogPosition", putDogPosition)("dogGonePosition", dogGonePosition)("dogAppearPosition",
                                                                                dogAppearPosition);
    }

    // Whether the room holds the student's dog (away, or groomed at a seat).
    bool HoldsDogOf(int32_t studentId) const { return dogsAway.contains(studentId); }

protected:
    void Initialize() override;
    void OnDestroyed() override;
    void StudentStartedWandering(Abstraction::Student::IStudent* student, float processingTime, float endTime) override;

private:
    void StudentPutDog(Abstraction::Student::IStudent* student, Engine::Core::Vec3 dogPosition);
    void SeatStudentStarted(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                            Abstraction::Station::IStudentSeatInfo* seat);
    Engine::Core::Routine WalkDogAway(Abstraction::Student::IStudent* student, Engine::Core::Vec3 from);
    // The groomed dog at its seat's spot, once its picture exists (a restored occupant's comes
    // a few frames late), unless the student left the seat first.
    Engine::Core::Routine ShowGroomed(Abstraction::Student::IStudent* student, Engine::Core::Vec3 at);
    Engine::Core::Transform* Container();
    // The room's dog picture (under the container, drawn at any rank) or none.
    Abstraction::Student::IStudentDogVisual* TakeDog(Abstraction::Student::IStudent* student);
    // The dog follows its student again, shown, drawn by its rank's rule; only a dog the room holds.
    void GiveBack(Abstraction::Student::IStudent* student);

    Engine::Core::Vec3 putDogPosition{};
    Engine::Core::Vec3 dogGonePosition{};
    Engine::Core::Vec3 dogAppearPosition{};
    Abstraction::Station::IStudentSeatInfo* seat = nullptr;
    // The students whose dogs are under the room's container, by id.
    std::set<int32_t> dogsAway;
    // The students on a seat of the room, by id.
    std::set<int32_t> seated;
    Engine::Core::Connections groomingSubscriptions;
};

}  // namespace Game::Station::Visuals
