#pragma once
// The shipped academy run headless for the scenario tests: its services, the start of the game,
// a save written now, and a save fixture in which every main room (and, asked for, every side
// room) is bought with gold given for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Storage/TempFolder.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"

namespace ShippedAcademy {

using Game::Autoplay::HeadlessAcademy;

constexpr long FramesPerMinute = 60 * 60;

using Scratch = StorageTests::TempFolder;

inline Game::Core::GameManager* Manager(HeadlessAcademy& academy) {
    auto* scene = academy.App().CurrentScene();
    return scene ? scene->FindFirst<Game::Core::GameManager>() : nullptr;
}

template <class T>
T& Service(HeadlessAcademy& academy) {
    auto* service = static_cast<T*>(Manager(academy)->ResolveService(T::TypeName));
    if (!service) throw std::runtime_error("no " + std::string(T::TypeName));
    return *service;
}

inline bool StartGame(HeadlessAcademy& academy) {
    return academy.StepUntil(
        [&] {
            auto* game = Manager(academy);
            return game && game->IsInitialized();
        },
        FramesPerMinute);
}

inline Game::Abstraction::IResource* Gold(HeadlessAcademy& academy) {
    return Service<Game::Abstraction::Station::IStudentStationManager>(academy)
        .MainStations()
        .front()
        ->State()
        ->RewardResource();
}

// Saves now and steps until the save service has written every record and the file.
inline void SaveNow(HeadlessAcademy& academy) {
    auto& save = Service<Game::Abstraction::ISaveGame>(academy);
    const auto before = save.LastSaveDate();
    save.SaveGame(0);
    // One record a frame, then the file.
    for (int i = 0; i < 600; ++i) academy.Step();
    EXPECT_NE(save.LastSaveDate(), before);
}

// Steps a restoring academy until its game is initialised; read runs at GameInitialized, when
// every record is back and before the game loop's first frame moves anyone.
inline bool StepUntilInitialized(HeadlessAcademy& academy, const std::function<void()>& read) {
    bool done = false;
    Engine::Core::Connection initialized;
    return academy.StepUntil(
        [&] {
            auto* game = Manager(academy);
            if (game && !initialized.Connected())
                initialized = game->GameInitialized().Connect([&] {
                    read();
                    done = true;
                });
            return done;
        },
        FramesPerMinute);
}

// The fixture: a first start in which every main room (with sideRooms every side room too) is
// bought with gold given for it.
inline void MakeSaveWithEveryMainRoom(const std::filesystem::path& dir, bool sideRooms = false) {
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir);
    ASSERT_TRUE(StartGame(academy));
    auto& bank = Service<Game::Abstraction::IBank>(academy);
    ASSERT_TRUE(bank.TryPerformTransaction(
        Game::Abstraction::BankTransaction(Gold(academy), 100'000'000, Game::Abstraction::BankTransactionType::Credit,
                                           Game::Abstraction::TransactionSource::Core, "Bank", true)));
    auto& stations = Service<Game::Abstraction::Station::IStudentStationManager>(academy);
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

}  // namespace ShippedAcademy
