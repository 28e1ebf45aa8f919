// The save on the way out, in the shipped academy run headless: the window's close button (an
// SDL event on SDL's own queue, under the dummy video driver) ends the run, and the exit
// writes a save whose play time is the run's, long before the first autosave would have; an
// exit before the game's initialisation writes nothing. And every new player gets a user id of
// their own, whatever the game's seed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "Engine/Platform/WindowSession.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/Guid.h"
#include "Engine/Storage/JsonRecord.h"
#include "Game/Abstraction/IPlatformSdk.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Support/SdlEvents.h"
#include "Support/TempFolder.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
using Game::SaveGame::SaveGameFile;

// The document in the save file of the process's back end, if the file holds one.
std::optional<Game::Abstraction::SaveGameData> SavedDocument() {
    auto* file = dynamic_cast<SaveGameFile*>(Game::SaveGame::SaveGameProvider::Instance());
    if (!file) return std::nullopt;
    const auto read = Engine::Storage::FileStore::Read(file->FullPath());
    if (!read.Ok()) return std::nullopt;
    auto decoded = SaveGameFile::DecodeFile(read.bytes, file->GetAesProvider(), Engine::Storage::JsonOptions::Current());
    if (decoded.kind != SaveGameFile::Decoded::Kind::Document) return std::nullopt;
    return decoded.document;
}

int64_t WholeSeconds(double seconds) {
    return static_cast<int64_t>(std::trunc(seconds));
}

}  // namespace

TEST(ExitSave, ClosingTheWindowSavesThePlayTimeOfTheRun) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    {
        TestSupport::TempFolder dir;
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
        ASSERT_TRUE(academy.StartGame());
        // 20 s into the game: the first autosave comes a minute after the initialisation.
        for (int i = 0; i < 20 * 60; ++i) academy.Step();
        auto& app = academy.App();
        Engine::Platform::WindowSession window(app, nullptr, [] { return Engine::Platform::WindowSession::Screen{}; });
        SdlEvents::Push(SdlEvents::Window(SDL_WINDOWEVENT_CLOSE));
        EXPECT_EQ(window.PollEvents(), 1);
        ASSERT_TRUE(app.QuitRequested());
        EXPECT_EQ(app.ExitStatus(), 0);

        app.NotifyExit();
        const auto saved = SavedDocument();
        ASSERT_TRUE(saved) << "the exit left no save";
        EXPECT_EQ(WholeSeconds(saved->playTime.TotalSeconds()), WholeSeconds(app.GetTime().time));
        EXPECT_GE(saved->playTime.TotalSeconds(), 20);
        ASSERT_TRUE(saved->userId);
        EXPECT_EQ(*saved->userId, academy.Service<Game::Abstraction::IPlatformSdk>().UserId());
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(ExitSave, AnExitBeforeTheGameHasInitialisedWritesNothing) {
    TestSupport::TempFolder dir;
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    for (int i = 0; i < 5; ++i) academy.Step();
    ASSERT_EQ(academy.Game(), nullptr);
    academy.App().NotifyExit();
    EXPECT_FALSE(SavedDocument());
}

TEST(ExitSave, WhileSavingIsHeldTheExitWritesNothing) {
    TestSupport::TempFolder dir;
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    // What the game holds saving for (the intro comic, a tutorial step) is half done.
    academy.Service<Game::Abstraction::ISaveGame>().PauseSaveGame(true, "test");
    academy.App().NotifyExit();
    EXPECT_FALSE(SavedDocument());
}

TEST(ExitSave, AfterAResetTheExitDoesNotWriteTheGameBack) {
    TestSupport::TempFolder dir;
    HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    auto& save = academy.Service<Game::Abstraction::ISaveGame>();
    academy.Game()->StartRoutine(save.ResetSave());
    ASSERT_FALSE(academy.StepUntil([] { return false; }, 600));  // the reset ends in a quit
    ASSERT_TRUE(academy.App().QuitRequested());
    academy.App().NotifyExit();
    const auto saved = SavedDocument();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->FindRecord("CameraController"), nullptr) << "the exit wrote the reset game back";
    EXPECT_EQ(saved->playTime.TotalSeconds(), 0);
}

TEST(NewPlayers, TwoFreshDataFoldersGetDifferentUserIdsUnderTheSameSeed) {
    std::string ids[2];
    for (auto& id : ids) {
        TestSupport::TempFolder dir;
        HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
        ASSERT_TRUE(academy.StartGame());
        id = academy.Service<Game::Abstraction::IPlatformSdk>().UserId();
        EXPECT_TRUE(Engine::Storage::IsGuidV4(id)) << id;
    }
    EXPECT_NE(ids[0], ids[1]);
}
