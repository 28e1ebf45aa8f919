// The harness pieces the rooms' save and screenshots are made with, on the shipped game from a
// first start: purchases up to a level through the stations' own offers, and the camera sent to
// a map cell once the game is initialised.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Autoplay/CameraLookAt.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Station/Progression/Teacher/Teacher.h"
#include "Game/Station/State/ClassroomState.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
using Game::Station::OfferKind;

// Each test gets its own academy in its own empty folder, so what one test buys or moves cannot
// reach the next.
struct FirstStart : ::testing::Test {
    FirstStart() {
        Engine::Core::Log::SetConsoleEnabled(false);
        // EXPECT rather than ASSERT because a constructor cannot return the way ASSERT needs; a
        // failed start is recorded, but the test body still runs.
        EXPECT_TRUE(academy.StartGame());
    }
    Game::Abstraction::Station::IStudentStation& Station(size_t rank) {
        return *academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations().at(rank);
    }
    // Declared before the academy, so the folder exists when the academy is built and outlives it
    // on destruction.
    TestSupport::TempFolder dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
};

TEST_F(FirstStart, BuyUpToRaisesAClassroomPastItsMajorLevelWithBoosterAndTeacherAndBuysNothingBeyond) {
    auto& game = *academy.Game();
    Game::Autoplay::OpenEveryRoomAndSeat(game);
    auto& classroom = Station(1);
    auto& state = dynamic_cast<Game::Station::State::ClassroomState&>(*classroom.State());
    const int32_t breakpoint = state.FullData()->ClassUpgrade().MajorLevelBreakpoint();
    ASSERT_GT(breakpoint, 1);

    // The return value is the number of levels bought, not the level reached: with a breakpoint of
    // 10 the target is 12, and 12 purchases from level 0 end at level 12. Going two past the
    // breakpoint shows that buying carries on after the major level rises to 1.
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::ClassLevel, 0, breakpoint + 2), breakpoint + 2);
    EXPECT_EQ(state.Level(), breakpoint + 2);
    EXPECT_EQ(state.MajorLevel(), 1);
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::Booster, 0, 1), 1);
    EXPECT_TRUE(state.IsBoosterUnlocked());
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::Teacher, 0, 1), 1);
    ASSERT_NE(state.Teacher(), nullptr);
    EXPECT_EQ(state.Teacher()->CurrentLevel(), 1);

    // Levels already held, a booster bought and a kind the room does not sell buy nothing.
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    // Read after the purchases above. No frame is stepped from here to the last check, so tuition
    // cannot come in and hide a charge.
    const uint64_t gold = bank.GetResource(academy.Gold());
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::ClassLevel, 0, breakpoint), 0);
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::Booster, 0, 1), 0);
    EXPECT_EQ(Game::Autoplay::BuyUpTo(game, classroom, OfferKind::ExperienceBonus, 0, 3), 0);
    EXPECT_EQ(state.Level(), breakpoint + 2);
    EXPECT_EQ(bank.GetResource(academy.Gold()), gold);
}

TEST_F(FirstStart, TheLookAtGlidesTheCameraOnceToTheCellsCentreAndZoom) {
    auto& camera = dynamic_cast<Game::Core::Camera::CameraController&>(academy.Service<Game::Abstraction::ICamera>());
    const auto* grid = academy.Service<Game::Abstraction::IMapManager>().Grid();
    ASSERT_NE(grid, nullptr);
    struct Case {
        Engine::Core::Vec3Int cell;
        float zoom;
        float expectedZoom;
    };
    // Measured rather than written down, as it is what a case with zoom 0 must end at. The 60
    // frames let the reset settle before the zoom is read.
    const float defaultZoom = [&] {
        camera.ResetZoom(false);
        for (int i = 0; i < 60; ++i) academy.Step();
        return camera.CurrentZoom();
    }();
    for (const Case& c : {Case{{44, -5, 0}, 3.5f, 3.5f}, Case{{52, 19, 0}, 0, defaultZoom}, Case{{8, 8, 0}, 2, 2}}) {
        // Starts each case away from the requested 3.5 and 2, so a look-at that left the zoom
        // alone would fail there.
        camera.Zoom(6);
        Game::Autoplay::CameraLookAt lookAt(c.cell, c.zoom);
        // One call is enough because the game is already initialised. The 120 frames that follow
        // run without the look-at, so the camera has to finish the glide by itself.
        lookAt.AfterFrame(academy.App());
        EXPECT_TRUE(lookAt.Done());
        for (int i = 0; i < 120; ++i) academy.Step();
        const auto want = grid->GetCellCenterWorld(c.cell);
        const auto at = camera.CameraPosition();
        EXPECT_NEAR(at.x, want.x, 1e-3) << c.cell.x << "," << c.cell.y;
        EXPECT_NEAR(at.y, want.y, 1e-3) << c.cell.x << "," << c.cell.y;
        EXPECT_NEAR(camera.CurrentZoom(), c.expectedZoom, 1e-3) << c.cell.x << "," << c.cell.y;
        // Once only: the player's zoom afterwards stays.
        camera.Zoom(5);
        // The look-at is still called after every frame here: if it asked again, the zoom would be
        // pulled from 5 back towards the case's own value.
        for (int i = 0; i < 60; ++i) {
            academy.Step();
            lookAt.AfterFrame(academy.App());
        }
        EXPECT_NEAR(camera.CurrentZoom(), 5, 1e-3);
    }
}

}  // namespace
