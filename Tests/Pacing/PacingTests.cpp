// The shipped academy's pacing, played by the autoplay for 600 game minutes from a first start:
// the first purchase within 30 game seconds; classroom 1 within 5 game minutes; classrooms 2 to
// 4 and the mid exam each 10 to 20 game minutes after the room before; the second-floor
// classrooms and the final exam each within 60 game minutes of the room before; not every main
// room completed after 600 minutes; never more than 10 game minutes without a purchase.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Storage/TempFolder.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/HeadlessAcademy.h"

namespace {

using Game::Autoplay::AutoplaySummary;

constexpr double Minute = 60;
constexpr double RunMinutes = 600;

const AutoplaySummary& PacingRun() {
    static const AutoplaySummary summary = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        StorageTests::TempFolder dir;
        Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
        Game::Autoplay::AutoplayRunner runner(RunMinutes);
        const bool done = academy.StepUntil(
            [&] {
                runner.AfterFrame(academy.App());
                return runner.Finished();
            },
            static_cast<long>((RunMinutes + 10) * Minute * 60));
        EXPECT_TRUE(done) << academy.App().QuitMessage();
        AutoplaySummary s = runner.Summary(academy.App());
        Game::Autoplay::WriteSummary(std::cout, s);
        return s;
    }();
    return summary;
}

// A main room's unlock, in game seconds after the start; none when it was not bought.
std::optional<double> Unlocked(const AutoplaySummary& s, size_t room) {
    if (room >= s.mainRooms.size()) return std::nullopt;
    return s.mainRooms[room].unlockedAt;
}

TEST(Pacing, TheRunPlaysTheWholeTime) {
    const auto& s = PacingRun();
    EXPECT_NEAR(s.gameSeconds, RunMinutes * Minute, 0.1);
    EXPECT_EQ(s.mainRooms.size(), 11u);
    EXPECT_GT(s.studentsSpawned, 0u);
}

TEST(Pacing, TheFirstPurchaseComesWithinHalfAMinute) {
    const auto& s = PacingRun();
    ASSERT_TRUE(s.firstPurchaseAt);
    EXPECT_LE(*s.firstPurchaseAt, 30);
}

TEST(Pacing, EachMainRoomOpensInItsWindowAfterTheOneBefore) {
    const auto& s = PacingRun();
    ASSERT_EQ(s.mainRooms.size(), 11u);
    ASSERT_TRUE(s.mainRooms[0].unlockedAtStart) << "the Registration Desk is open from the start";
    struct Window {
        size_t room;
        double atLeast, atMost;  // game minutes after the room before (the start for room 1)
    };
    const Window windows[] = {{1, 0, 5},   {2, 10, 20}, {3, 10, 20}, {4, 10, 20},  {5, 10, 20}, {6, 0, 60},
                              {7, 0, 60},  {8, 0, 60},  {9, 0, 60},  {10, 0, 60}};
    double before = 0;
    for (const auto& w : windows) {
        const auto at = Unlocked(s, w.room);
        ASSERT_TRUE(at) << s.mainRooms[w.room].name << " was never unlocked";
        const double gap = (*at - before) / Minute;
        EXPECT_GE(gap, w.atLeast) << s.mainRooms[w.room].name << " opened " << gap << " game minutes after the room before";
        EXPECT_LE(gap, w.atMost) << s.mainRooms[w.room].name << " opened " << gap << " game minutes after the room before";
        before = *at;
    }
}

TEST(Pacing, SomeMainRoomIsStillIncompleteAfterTenHours) {
    const auto& s = PacingRun();
    bool incomplete = false;
    for (const auto& r : s.mainRooms) incomplete = incomplete || !r.completedAt;
    EXPECT_TRUE(incomplete);
}

TEST(Pacing, NeverTenMinutesWithoutAPurchase) {
    const auto& s = PacingRun();
    EXPECT_LE(s.longestWait, 10 * Minute) << "the longest wait ended at game minute " << s.longestWaitEndsAt / Minute;
}

}  // namespace
