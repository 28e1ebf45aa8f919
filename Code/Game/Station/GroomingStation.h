#pragma once
// The grooming station: one student at a time walks to a fixed cell, puts its dog down there
// for a while (2 s unless the scene says otherwise), then wanders like in any wandering room.
// The entrant is saved beside the wanderers.
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Transform.h"
#include "Framework/Abstraction/SerializedVector3.h"
#include "Game/Station/AdvancedGenerationStudentStation.h"

namespace Game::Station {

// The grooming station's entrant, as saved. Outside the class: a nested struct with default
// member initialisers is not complete for std::optional until the class is, and clang rejects
// the optional's use inside the class.
struct GroomingEntrantSaveState {
    float remainingTimeToMove = 0;
    Engine::Core::Vec3Int enteringStudentPosition{};
    Framework::Abstraction::SerializedVector3 dogPosition;

    template <class V>
    void Save(V& v) {
        v("remainingTimeToMove", remainingTimeToMove)("enteringStudentPosition", enteringStudentPosition)(
            "dogPosition", dogPosition);
    }
};

class GroomingStation final : public AdvancedGenerationStudentStation {
public:
    using EnteringStudentSaveState = GroomingEntrantSaveState;
    // The station's record: the wanderers and the entrant (null without one).
    struct GroomingStationSaveState {
        std::vector<SerializedWanderingStudent> wanderingStudents;
        std::optional<EnteringStudentSaveState> enteringStudentSaveState;

        template <class V>
        void Save(V& v) {
            v("wanderingStudents", wanderingStudents)("enteringStudentSaveState", enteringStudentSaveState);
        }
    };

    template <class V>
    void Fields(V& v) {
        AdvancedGenerationStudentStation::Fields(v);
        v("putDogPosition", putDogPosition)("putDogDuration", putDogDuration);
    }

    // The entrant and where its dog is shown: the zero vector when the dog is put down live (the
    // visual places it), the saved position after a restore.
    Engine::Core::Event<Abstraction::Student::IStudent*, Engine::Core::Vec3>& StudentPutDog() { return studentPutDog; }

    void RestoreStudentToQueue(Abstraction::Student::IStudent* student) override;
    bool ReleaseStudent(Abstraction::Student::IStudent* student) override;
    void SaveState() override;
    void RestoreState() override;

    Abstraction::Student::IStudent* EnteringStudent() const { return enteringStudent; }
    float TimeToMove() const { return timeToMove; }
    Engine::Core::Vec3Int PutDogPosition() const { return putDogPosition; }

protected:
    void HandleEntranceQueue() override;

private:
    // Where the entrant's dog is while it is down: where its picture stands when it has one,
    // else the centre of the dog's cell.
    Engine::Core::Vec3 DogPosition() const;

    Engine::Core::Vec3Int putDogPosition{};
    float putDogDuration = 2;
    Abstraction::Student::IStudent* enteringStudent = nullptr;
    float timeToMove = 0;
    std::optional<EnteringStudentSaveState> enteringStudentSaveState;
    Engine::Core::Event<Abstraction::Student::IStudent*, Engine::Core::Vec3> studentPutDog;
};

}  // namespace Game::Station
