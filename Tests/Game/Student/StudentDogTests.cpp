// A student's dog: when it becomes active, and the one wait it keeps for its student's rank.
#include <gtest/gtest.h>

#include "Game/Student/Dog/StudentDog.h"
#include "Game/Student/Student.h"

namespace {

using Game::Abstraction::Student::StudentDogState;

// Checks a dog through its student: LoadState gives it a state, a poop chance and a cooldown, and
// the student's rank then decides whether it turns active. A dog loaded as None under a rank below
// seven leaves one subscription on RankChanged, and later rank changes reach it that way. The last
// test covers the event that forwards a mess to subscribers.
TEST(StudentDog, IsActiveFromRankSeven) {
    Game::Student::Student senior(0, nullptr);
    senior.SetRank(7);
    senior.Dog()->LoadState(StudentDogState::None, 5, 0);
    EXPECT_EQ(senior.Dog()->State(), StudentDogState::Active);

    Game::Student::Student junior(1, nullptr);
    junior.SetRank(6);
    junior.Dog()->LoadState(StudentDogState::None, 5, 3);
    EXPECT_EQ(junior.Dog()->State(), StudentDogState::None);
    EXPECT_EQ(junior.Dog()->PoopCooldown(), 3);
    // A change that stays below seven must keep the wait in place, or the rise to nine would go
    // unnoticed.
    junior.SetRank(5);
    EXPECT_EQ(junior.Dog()->State(), StudentDogState::None);
    junior.SetRank(9);
    EXPECT_EQ(junior.Dog()->State(), StudentDogState::Active);
    EXPECT_EQ(junior.RankChanged().Count(), 0u);  // the wait is over
}

TEST(StudentDog, ALoadedActiveDogStaysActive) {
    Game::Student::Student s(0, nullptr);
    s.SetRank(2);
    s.Dog()->LoadState(StudentDogState::Active, 30, 1);
    EXPECT_EQ(s.Dog()->State(), StudentDogState::Active);
    EXPECT_FLOAT_EQ(s.Dog()->PoopChance(), 30);
}

TEST(StudentDog, KeepsOneWaitHoweverOftenItIsReused) {
    Game::Student::Student s(0, nullptr);
    for (int i = 0; i < 20; ++i) {
        s.Dog()->LoadState(StudentDogState::None, 5, 0);
        // i % 5 keeps the rank between 0 and 4, so no pass activates the dog and ends the wait.
        s.SetRank(static_cast<uint32_t>(i % 5));
    }
    EXPECT_EQ(s.RankChanged().Count(), 1u);
}

TEST(StudentDog, PassesItsMessOn) {
    Game::Student::Student s(0, nullptr);
    Game::Abstraction::IDogPoop* seen = nullptr;
    s.Dog()->Poop().Subscribe([&](Game::Abstraction::IDogPoop* p) { seen = p; });
    auto* mess = reinterpret_cast<Game::Abstraction::IDogPoop*>(&s);  // any address: the dog only passes it on
    s.Dog()->DogPooped(mess);
    EXPECT_EQ(seen, mess);
}

}  // namespace
