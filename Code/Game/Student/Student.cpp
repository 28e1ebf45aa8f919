/*
 * The setters that announce a change store the new value before raising their event, so a handler
 * can read it back from the student.
 */
#include "Game/Student/Student.h"

#include <algorithm>

namespace Game::Student {

Student::Student(int32_t id, std::unique_ptr<Abstraction::Station::IStationDirections> route)
    : studentId(id), directions(std::move(route)) {}

void Student::SetRank(uint32_t value) {
    if (value == rank) return;
    rank = value;
    rankChanged.Raise(value);
}

void Student::SetDisgustLevel(int32_t value) {
    // At level 100, setting 130 clamps to 100 and raises nothing.
    const int32_t clamped = std::clamp(value, 0, 100);
    if (clamped == disgustLevel) return;
    disgustLevel = clamped;
    disgustLevelChanged.Raise(clamped);
}

}  // namespace Game::Student
