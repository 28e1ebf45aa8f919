#include "Game/Student/Dog/StudentDog.h"

namespace Game::Student::Dog {

using Abstraction::Student::StudentDogState;

StudentDog::~StudentDog() {
    // The dog dies with its student, whose event it listens to; nothing to undo then, but a
    // dog made for a student that outlives it must not leave its handler behind.
    if (rankWait) student->RankChanged().Unsubscribe(*rankWait);
}

void StudentDog::LoadState(StudentDogState loaded, float chance, int32_t cooldown) {
    state = loaded;
    poopChance = chance;
    poopCooldown = cooldown;
    if (state != StudentDogState::None) return;
    if (student->Rank() >= ActiveRank) {
        state = StudentDogState::Active;
        return;
    }
    if (rankWait) return;
    rankWait = student->RankChanged().Subscribe([this](uint32_t rank) {
        if (rank < ActiveRank) return;
        state = StudentDogState::Active;
        student->RankChanged().Unsubscribe(*rankWait);
        rankWait.reset();
    });
}

}  // namespace Game::Student::Dog
