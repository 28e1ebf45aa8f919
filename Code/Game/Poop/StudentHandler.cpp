/*
 * Turns two events of one student, a new cell and a changed disgust level, into calls on the
 * manager. On each new cell the trail of an earlier step is continued first, and only then is a
 * new step looked for.
 */
#include "Game/Poop/StudentHandler.h"

#include "Game/Abstraction/IPath.h"
#include "Game/Poop/PoopManager.h"

namespace Game::Poop {

using Abstraction::Student::StudentState;

StudentHandler::StudentHandler(Abstraction::Student::IStudent& s, PoopManager& manager)
    : student(&s), poopManager(&manager) {
    connections += s.Path()->CurrentCellChanged().Connect([this] { PathOnCurrentCellChanged(); });
    connections += s.DisgustLevelChanged().Connect([this](int32_t level) { DisgustLevelChanged(level); });
}

void StudentHandler::PathOnCurrentCellChanged() {
    if (messCounter > 0) {
        // A mess cleaned meanwhile leaves no more prints, and this cell is not looked at further.
        if (!steppedPoop || !steppedPoop->IsActive()) {
            messCounter = 0;
            steppedPoop.reset();
            return;
        }
        // Runs before the new step below, so the cell of the step itself gets no print from it: a
        // counter of 5 covers the next five cells.
        --messCounter;
        poopManager->CreateMess(*student, steppedPoop);
        if (messCounter == 0) steppedPoop.reset();
    }
    if (student->State() != StudentState::MovingToStation) return;
    poopManager->CheckForPoop(*student);
    auto stepped = poopManager->CheckStudentProximity(*student);
    if (stepped && stepped->Hp() > 0) {
        // A second step during a trail switches to the new mess and starts again at five.
        steppedPoop = std::move(stepped);
        messCounter = MessCountPerPoop;
    }
}

void StudentHandler::DisgustLevelChanged(int32_t level) {
    if (level >= 100) poopManager->StartLeaveRoutine(*student);
}

}  // namespace Game::Poop
