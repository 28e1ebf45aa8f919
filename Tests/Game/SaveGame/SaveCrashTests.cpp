// The save service killed mid-save: a child process starts the game's save service over a
// player folder, loads the save, and saves the full document (200 records of 2 KB and a
// counter) in a loop, reporting each save that finished; it is killed with SIGKILL at random
// moments. After every kill the save must load, whole, with a counter no older than the last
// save that finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "Engine/Core/Random.h"
#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/SaveGame/SaveGameSettings.h"

namespace PersistenceTests {
namespace {

namespace fs = std::filesystem;
using Game::SaveGame::SaveGameProvider;

constexpr int Records = 200;

// 2,048 characters of record text.
std::string Filler(int i) {
    std::string text = "{\"index\":" + std::to_string(i) + ",\"payload\":\"";
    text.append(2048 - text.size() - 2, static_cast<char>('a' + i % 26));
    return text + "\"}";
}

Game::Platform::PlatformServices& Install(Engine::Core::Application& app, const fs::path& folder) {
    Game::Platform::PlatformServices::Config config;
    config.paths = Engine::Storage::DataPaths::InFolder(folder);
    config.gameData = ACADEMY_SOURCE_DATA;
    config.synchronousFiles = true;
    config.durableFiles = true;
    return Game::Platform::PlatformServices::Install(app, std::move(config));
}

// The child: the game's start (initialise, load, restore) and then saves until killed.
[[noreturn]] void SaveForever(const fs::path& folder, int reportFd) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Engine::Core::Application app;
    Install(app, folder);
    auto& scene = app.CreateScene("game");
    scene.BeginBuild();
    scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
    scene.CreateObject("PlatformSdk").AddComponent<Game::Platform::PlatformSdkProvider>();
    auto& save = scene.CreateObject("SaveGame").AddComponent<SaveGameProvider>();
    SetField(save, "settings", std::string("Settings/SaveGame.json"));
    auto& counter = scene.CreateObject("Counter").AddComponent<CounterEntity>();
    scene.EndBuild();
    save.Initialize("u1");
    const auto run = [&](Engine::Core::Routine routine) {
        auto handle = app.Routines().Start(nullptr, std::move(routine));
        while (handle.IsRunning()) app.Step(1.0 / 60);
    };
    run(save.LoadGame());
    app.Step(1.0 / 60);
    save.RestoreAllState();
    auto& document = SaveGameProvider::Instance()->SaveGameData();
    for (int i = 0; i < Records; ++i) document.SetRecord("Record" + std::to_string(i), Filler(i));
    for (;;) {
        ++counter.value;
        run(save.SaveGame());
        const int64_t finished = counter.value;
        if (::write(reportFd, &finished, sizeof finished) != sizeof finished) ::_exit(4);
    }
}

// What the next start would load: the counter, or -1 for a missing save.
int64_t LoadCounter(const fs::path& folder, std::string& problem, bool& fromBackup) {
    Engine::Core::Application app;
    auto& services = Install(app, folder);
    const auto config = Game::SaveGame::SaveGameConfiguration::Load("Settings/SaveGame.json", "test");
    Game::SaveGame::SaveGameFile file(folder, services.Files());
    file.Initialize(Engine::Core::AnyObject(
        Game::SaveGame::SaveGameFile::InitializationData{"u1", config.encryptionKey, config.initializationVector}));
    Engine::Core::LogCapture log;
    auto handle = app.Routines().Start(nullptr, file.LoadGameFromFile());
    while (handle.IsRunning()) app.Step(1.0 / 60);
    if (log.CountLevel(Engine::Core::LogLevel::Error) > 0) problem = log.Dump();
    fromBackup = log.Contains("loaded its backup");
    const auto& document = file.SaveGameData();
    const std::string* counter = document.FindRecord("Counter");
    if (!counter) return -1;
    int filled = 0;
    for (int i = 0; i < Records; ++i) {
        const std::string* r = document.FindRecord("Record" + std::to_string(i));
        filled += r && *r == Filler(i);
    }
    if (filled != Records) problem += "only " + std::to_string(filled) + " whole records";
    CounterEntity::Record record;
    if (!Engine::Storage::FromSaveJson(*counter, record, nullptr, {})) problem += "an unreadable counter";
    return record.value;
}

TEST(SaveServiceCrashTest, AKilledSaveAlwaysLeavesAWholeSaveNoOlderThanTheLastFinishedOne) {
    TempFolder dir;
    Engine::Core::Random random(7177);
    int64_t lastFinished = -1;
    constexpr int kills = 220;
    int killedBeforeAnySave = 0, fromBackup = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int run = 0; run < kills; ++run) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The kill clock starts at the child's first finished save (starting a process can take
        // longer than a save); every fourth run kills at once, during the start or first save.
        int64_t n = 0;
        const bool early = run % 4 == 0;
        const int64_t before = lastFinished;
        if (!early && ::read(pipeFds[0], &n, sizeof n) == sizeof n) lastFinished = n;
        std::this_thread::sleep_for(std::chrono::microseconds(early ? random.Range(0, 3000) : random.Range(0, 20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: status " << status;
        while (::read(pipeFds[0], &n, sizeof n) == sizeof n) lastFinished = n;
        ::close(pipeFds[0]);
        if (lastFinished == before) ++killedBeforeAnySave;

        std::string problem;
        bool backup = false;
        const int64_t loaded = LoadCounter(dir.Path(), problem, backup);
        fromBackup += backup;
        ASSERT_TRUE(problem.empty()) << "run " << run << ": " << problem;
        if (lastFinished < 0 && loaded < 0) continue;  // killed before the very first save
        ASSERT_GE(loaded, lastFinished) << "run " << run << ": older than the last finished save";
        lastFinished = std::max(lastFinished, loaded);
    }
    for (const auto& entry : fs::directory_iterator(dir.Path() / "kennova"))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("saves", static_cast<int>(lastFinished));
    std::printf(
        "[ crash    ] %d kills, %lld saves finished, %d loads from the backup, %d kills before a save "
        "finished, %.1f s\n",
        kills, static_cast<long long>(lastFinished), fromBackup, killedBeforeAnySave, seconds);
}

}  // namespace
}  // namespace PersistenceTests
