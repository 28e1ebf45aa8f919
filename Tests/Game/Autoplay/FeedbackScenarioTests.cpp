// The shipped academy headless, from a save in which every room is open: every pass that earns
// tuition floats one popup, and nothing else does; no popup stays out longer than it should.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Feedback/ResourcesFeedbackManager.h"

namespace {

using Game::Abstraction::Station::IStudentStation;
using Game::Abstraction::Student::IStudent;
using Game::Abstraction::Student::StudentSubState;
using ShippedAcademy::FramesPerMinute;

TEST(FeedbackScenario, PopupsEqualTheRewardedPassesOverAStretchOfPlay) {
    Engine::Core::Log::SetConsoleEnabled(false);
    ShippedAcademy::Scratch dir;
    ShippedAcademy::MakeSaveWithEveryMainRoom(dir.Path(), true);
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    auto* popups = dynamic_cast<Game::Feedback::ResourcesFeedbackManager*>(
        &academy.Service<Game::Abstraction::Feedback::IResourceGeneratedFeedbackManager>());
    ASSERT_NE(popups, nullptr);

    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    const uint64_t before = popups->ShownCount();
    uint64_t rewarded = 0, unrewarded = 0;
    Engine::Core::Connection finished =
        stations.StudentFinished().Connect([&](IStudentStation* station, IStudent* student) {
            const auto outcome = student->SubState();
            const bool pays = outcome != StudentSubState::Fail && outcome != StudentSubState::GiveUp &&
                              station->State()->RewardAmount() > 0;
            ++(pays ? rewarded : unrewarded);
        });
    const long frames = 8 * FramesPerMinute;
    uint64_t shownSecondsAgo = 0;
    for (long i = 0; i < frames; ++i) {
        if (i == frames - 70) shownSecondsAgo = popups->ShownCount();
        academy.Step();
    }
    finished.Disconnect();
    EXPECT_GT(rewarded, 50u);
    EXPECT_GT(unrewarded, 0u) << "the exams fail some students";
    EXPECT_EQ(popups->ShownCount() - before, rewarded);
    // A popup goes back a frame and a second after it was shown: none still out is older.
    EXPECT_LE(popups->Pool()->CountActive(), static_cast<int>(popups->ShownCount() - shownSecondsAgo));
}

}  // namespace
