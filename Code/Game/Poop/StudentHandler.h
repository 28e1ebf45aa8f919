#pragma once
// Watches one student for the mess manager: each cell it enters while walking to a station
// rolls its dog's mess and checks its disgust; after a step into mess it leaves prints on the
// next cells; at a disgust of 100 it gives up and leaves the academy.
#include <cstdint>
#include <memory>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Poop/DogPoop.h"

namespace Game::Poop {

class PoopManager;

class StudentHandler {
public:
    // The cells after a step into mess that get prints.
    static constexpr int32_t MessCountPerPoop = 5;
    // How long a student who gives up stays paused, in game seconds.
    static constexpr float LeaveDelay = 1;

    StudentHandler(Abstraction::Student::IStudent& student, PoopManager& poopManager);
    StudentHandler(const StudentHandler&) = delete;
    StudentHandler& operator=(const StudentHandler&) = delete;

    Abstraction::Student::IStudent& Student() const { return *student; }
    const std::shared_ptr<DogPoop>& SteppedPoop() const { return steppedPoop; }
    int32_t MessCounter() const { return messCounter; }

    // The student entered a new cell.
    void PathOnCurrentCellChanged();

private:
    void DisgustLevelChanged(int32_t level);

    Abstraction::Student::IStudent* student;
    PoopManager* poopManager;
    std::shared_ptr<DogPoop> steppedPoop;
    int32_t messCounter = 0;
    Engine::Core::Connections connections;
};

}  // namespace Game::Poop
