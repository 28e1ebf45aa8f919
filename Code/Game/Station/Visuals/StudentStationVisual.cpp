/*
 * Maps the sub-state a student leaves with to the emotion shown in the bubble.
 */
#include "Game/Station/Visuals/StudentStationVisual.h"

namespace Game::Station::Visuals {

Abstraction::Student::StudentEmotion FinishEmotion(Abstraction::Student::StudentSubState subState) {
    using Abstraction::Student::StudentEmotion;
    using Abstraction::Student::StudentSubState;
    switch (subState) {
        case StudentSubState::Default: return StudentEmotion::Smile;
        case StudentSubState::Finished: return StudentEmotion::Happy;
        case StudentSubState::Fail: return StudentEmotion::Sad;
        case StudentSubState::GiveUp: return StudentEmotion::Angry;
    }
    // The switch has no default, so a compiler can warn about an unhandled enumerator; a value
    // cast from outside the enum ends here.
    throw std::out_of_range("a student's sub-state outside Default to GiveUp");
}

}  // namespace Game::Station::Visuals
