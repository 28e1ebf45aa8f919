#pragma once
// The mess manager's save record: every mess still on the map, every set of prints, and the
// two counters.
#include <cstdint>
#include <vector>

#include "Framework/Abstraction/SerializedVector3.h"
#include "Game/Abstraction/CellFloor.h"
#include "Game/Abstraction/PoopType.h"
// The vectors are written as every save writes them.
#include "Game/Student/StudentRecordForms.h"

namespace Game::Poop {

struct SerializedDogPoop {
    // The cell id, stored as floats and read back truncated toward zero.
    Framework::Abstraction::SerializedVector3 gridPos;
    Framework::Abstraction::SerializedVector3 pos;
    int32_t hp = 0;
    // Game seconds since the mess was made, when saved.
    float age = 0;
    Abstraction::CellFloor floor = Abstraction::CellFloor::FirstFloor;
    std::vector<int32_t> affectedStudents;
    Abstraction::PoopType type = Abstraction::PoopType::Poop;

    template <class V>
    void Save(V& v) {
        v("gridPos", gridPos)("pos", pos)("hp", hp)("age", age)("floor", floor)("affectedStudents",
                                                                                affectedStudents)("type", type);
    }
};

struct SerializedPoopMess {
    Framework::Abstraction::SerializedVector3 gridPos;
    Framework::Abstraction::SerializedVector3 pos;
    Framework::Abstraction::SerializedVector3 lookDir;
    Abstraction::CellFloor floor = Abstraction::CellFloor::FirstFloor;
    // The cell of the mess the prints came from.
    Framework::Abstraction::SerializedVector3 parentPoopGridPosition;

    template <class V>
    void Save(V& v) {
        v("gridPos", gridPos)("pos", pos)("lookDir", lookDir)("floor", floor)("parentPoopGridPosition",
                                                                              parentPoopGridPosition);
    }
};

struct PoopManagerSaveState {
    std::vector<SerializedDogPoop> poops;
    std::vector<SerializedPoopMess> messes;
    uint32_t poopsCreated = 0;
    uint32_t poopsCleaned = 0;

    template <class V>
    void Save(V& v) {
        v("poops", poops)("messes", messes)("poopsCreated", poopsCreated)("poopsCleaned", poopsCleaned);
    }
};

}  // namespace Game::Poop
