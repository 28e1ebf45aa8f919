#pragma once
// Small questions the room pictures ask of a student.
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Abstraction/Student/StudentState.h"

namespace Game::Station::Visuals {

// The student's dog picture; null while none is bound (restored students get theirs a few
// frames after they arrive).
inline Abstraction::Student::IStudentDogVisual* DogPictureOf(const Abstraction::Student::IStudent* student) {
    auto* dog = student ? student->Dog() : nullptr;
    return dog ? dog->Visual() : nullptr;
}

// A student back in the pool: whatever a picture waited for it to do will not come.
inline bool IsReleased(const Abstraction::Student::IStudent* student) {
    return !student || student->State() == Abstraction::Student::StudentState::Inactive;
}

}  // namespace Game::Station::Visuals
