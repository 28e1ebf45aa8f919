#pragma once
// The student manager's save record: the spawn countdown and every student in the academy.
// Members are declared once for writing and reading (Save), with the JSON names of the save.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Abstraction/SerializedVector3.h"
#include "Game/Abstraction/SerializedPath.h"
#include "Game/Abstraction/Station/SerializedStationDirections.h"
#include "Game/Student/StudentRecordForms.h"
#include "Game/Abstraction/Student/StudentDogState.h"
#include "Game/Abstraction/Student/StudentState.h"
#include "Game/Abstraction/Student/StudentSubState.h"

namespace Game::Student {

struct SerializedDog {
    float poopChance = 0;
    int32_t poopCooldown = 0;
    Abstraction::Student::StudentDogState state = Abstraction::Student::StudentDogState::None;

    template <class V>
    void Save(V& v) {
        v("poopChance", poopChance)("poopCooldown", poopCooldown)("state", state);
    }
};

struct SerializedStudent {
    // Written for reading the save by eye; a restored student keeps the id of its pooled object.
    int32_t id = 0;
    uint32_t rank = 0;
    Framework::Abstraction::SerializedVector3 position;
    Abstraction::Student::StudentState state = Abstraction::Student::StudentState::Free;
    Abstraction::Student::StudentSubState subState = Abstraction::Student::StudentSubState::Default;
    std::vector<Engine::Core::Vec3Int> destinations;
    Abstraction::SerializedPath path;
    float remainingTime = 0;
    SerializedDog dog;
    Abstraction::Station::SerializedStationDirections directions;
    int32_t seatIndex = 0;
    std::string subStateMessage;
    int32_t disgustLevel = 0;

    template <class V>
    void Save(V& v) {
        v("id", id)("rank", rank)("position", position)("state", state)("subState", subState)(
            "destinations", destinations)("path", path)("remainingTime", remainingTime)("dog", dog)(
            "directions", directions)("seatIndex", seatIndex)("subStateMessage", subStateMessage)("disgustLevel",
                                                                                                  disgustLevel);
    }
};

struct StudentManagerState {
    float remainingTime = 0;
    std::vector<SerializedStudent> students;

    template <class V>
    void Save(V& v) {
        v("remainingTime", remainingTime)("students", students);
    }
};

}  // namespace Game::Student
