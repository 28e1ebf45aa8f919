#pragma once
// The shipped academy run headless for the scenario tests: a save written now, a save fixture in
// which every main room (and, asked for, every side room) is bought with gold given for it, and
// a restoring academy read at its initialisation; a fixture with every room and seat bought.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Engine/Core/Event.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Autoplay/OpenAcademy.h"
#include "Game/Core/GameManager.h"

namespace ShippedAcademy {

using Game::Autoplay::HeadlessAcademy;

constexpr long FramesPerMinute = 60 * 60;

using Scratch = TestSupport::TempFolder;

// Saves now and steps until the save service has written every record and the file.
inline void SaveNow(HeadlessAcademy& academy) {
    auto& save = academy.Service<Game::Abstraction::ISaveGame>();
    const auto before = save.LastSaveDate();
    save.SaveGame(0);
    // One record a frame, then the file.
    for (int i = 0; i < 600; ++i) academy.Step();
    EXPECT_NE(save.LastSaveDate(), before);
}

// The fixture: a first start in which every main room (with sideRooms every side room too) is
// bought with gold given for it.
inline void MakeSaveWithEveryMainRoom(const std::filesystem::path& dir, bool sideRooms = false) {
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir);
    ASSERT_TRUE(academy.StartGame());
    academy.GiveGold(100'000'000);
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    for (auto* s : stations.MainStations())
        if (!s->State()->IsUnlocked()) {
            ASSERT_TRUE(s->State()->TryUnlockSeat()) << s->Name();
        }
    if (sideRooms)
        for (auto* s : stations.SideStations())
            if (!s->State()->IsUnlocked()) {
                ASSERT_TRUE(s->State()->TryUnlockSeat()) << s->Name();
            }
    SaveNow(academy);
}

// The fixture of the pictures' scenarios: a first start in which every room and every seat is
// bought, played for `minutes` of game time with a crowd of `crowd` students held (so the upper
// rooms, the queues and the side rooms are busy too) and saved.
inline void MakeSaveWithEverything(const std::filesystem::path& dir, int minutes, size_t crowd) {
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir);
    ASSERT_TRUE(academy.StartGame());
    Game::Autoplay::OpenEveryRoomAndSeat(*academy.Game());
    for (long i = 0; i < minutes * FramesPerMinute; ++i) {
        Game::Autoplay::HoldCrowd(*academy.Game(), crowd);
        academy.Step();
    }
    SaveNow(academy);
}

// Steps a restoring academy until its game is initialised; read runs at GameInitialized, when
// every record is back and before the game loop's first frame moves anyone.
inline bool StepUntilInitialized(HeadlessAcademy& academy, const std::function<void()>& read) {
    bool done = false;
    Engine::Core::Connection initialized;
    return academy.StepUntil(
        [&] {
            auto* game = academy.Game();
            if (game && !initialized.Connected())
                initialized = game->GameInitialized().Connect([&] {
                    read();
                    done = true;
                });
            return done;
        },
        FramesPerMinute);
}

}  // namespace ShippedAcademy
