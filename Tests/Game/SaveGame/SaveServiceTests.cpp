// The save service: when automatic saves happen, who brings them forward or holds them, how
// records are stored, read and restored, the play time, and the reset.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Game/Platform/PlatformSdkProvider.h"
#include "Game/SaveGame/PersistenceTestSupport.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/SaveGame/SaveGameSettings.h"

namespace PersistenceTests {
namespace {

using Engine::Core::LogCapture;
using Engine::Core::LogLevel;
using Game::Platform::PlatformSdkProvider;
using Game::SaveGame::SaveGameProvider;

constexpr double Frame = 1.0 / 60.0;

// A game scene with the save service, a game manager and persistent components.
struct SaveRig {
    World world;
    SaveGameProvider* save = nullptr;
    FakeGameManager* gameManager = nullptr;
    std::vector<CounterEntity*> entities;
    std::vector<std::string> journal;
    // Game times at which saves started (the first entity's SaveState).
    std::vector<double> saveTimes;

    struct EntitySpec {
        std::string id;
        int32_t priority;
    };
    void Make(const std::vector<EntitySpec>& specs = {{"Counter", 0}},
              const std::function<void(Engine::Core::Scene&)>& more = {}) {
        // A new scene: the components of the one before are gone.
        entities.clear();
        watched = nullptr;
        world.Build([&](Engine::Core::Scene& s) {
            world.Add<PlatformSdkProvider>(s, "PlatformSdk");
            save = &world.Add<SaveGameProvider>(s, "SaveGame");
            SetField(*save, "settings", std::string("Settings/SaveGame.json"));
            gameManager = &world.Add<FakeGameManager>(s, "GameManager");
            for (const auto& spec : specs) {
                auto& e = world.Add<CounterEntity>(s, spec.id);
                e.id = spec.id;
                e.priority = spec.priority;
                e.journal = &journal;
                entities.push_back(&e);
            }
            if (more) more(s);
        });
        save->Initialize("u1");
        ASSERT_TRUE(world.Run(save->LoadGame()));
        world.Frames(1);
        if (!entities.empty()) {
            // Save starts, seen from the first entity to be saved.
            CounterEntity* first = entities.front();
            for (auto* e : entities)
                if (e->priority < first->priority) first = e;
            watched = first;
        }
    }
    double Now() const { return world.app.GetTime().time; }
    // Steps frames until `until` seconds of game time after `from`, doing `actions` on the way.
    void RunUntil(double from, double until,
                  std::vector<std::pair<double, std::function<void(SaveRig&)>>> actions = {}) {
        size_t next = 0;
        uint64_t lastSaveFrame = watched ? watched->savedInFrame : 0;
        while (Now() - from < until) {
            while (next < actions.size() && Now() - from + 1e-9 >= actions[next].first) actions[next++].second(*this);
            world.app.Step(Frame);
            if (watched && watched->savedInFrame != lastSaveFrame) {
                lastSaveFrame = watched->savedInFrame;
                saveTimes.push_back(Now() - from);
            }
        }
    }

    CounterEntity* watched = nullptr;
};

class SaveServiceTest : public ::testing::Test, public SaveRig {};

struct ScheduleCase {
    const char* name;
    // Done before GameInitialized.
    std::function<void(SaveRig&)> before;
    // At these seconds after GameInitialized.
    std::vector<std::pair<double, std::function<void(SaveRig&)>>> actions;
    std::vector<double> saves;  // seconds after GameInitialized
};

void Hold(SaveRig& t, const char* caller) {
    t.save->PauseSaveGame(true, caller);
}
void Release(SaveRig& t, const char* caller) {
    t.save->PauseSaveGame(false, caller);
}

// The first save 63 s after GameInitialized, then 60 s after the end of each save (a save of
// one record ends a frame after it starts), unless a caller or the background changes that.
TEST(SaveServiceScheduleTest, AutomaticSavesFollowTheCountdownAndItsCallers) {
    const double end = Frame;  // a save of one record takes one frame
    const std::vector<ScheduleCase> cases = {
        {"plain", {}, {}, {63, 123 + end}},
        {"SaveGame(3) with 1 s left", {}, {{62, [](auto& t) { t.save->SaveGame(3); }}}, {65, 125 + end}},
        {"SaveGame(0) saves at the next step", {}, {{10, [](auto& t) { t.save->SaveGame(0); }}}, {10, 70 + end}},
        {"a longer delay postpones", {}, {{62, [](auto& t) { t.save->SaveGame(10); }}}, {72}},
        {"a delay before the autosave starts is overwritten", [](auto& t) { t.save->SaveGame(0); }, {}, {63}},
        {"back from the background during the first wait",
         {},
         {{1,
           [](auto& t) {
               t.world.app.SetBackground(true);
               t.world.app.SetBackground(false);
           }}},
         {3, 63 + end}},
        {"held until released",
         {},
         {{0, [](auto& t) { Hold(t, "TutorialManager"); }}, {70, [](auto& t) { Release(t, "TutorialManager"); }}},
         {70}},
        {"two holders",
         {},
         {{0,
           [](auto& t) {
               Hold(t, "TutorialManager");
               Hold(t, "GameManager");
           }},
          {70, [](auto& t) { Release(t, "TutorialManager"); }},
          {80, [](auto& t) { Release(t, "GameManager"); }}},
         {80}},
        {"a holder is counted once by name",
         {},
         {{0,
           [](auto& t) {
               Hold(t, "TutorialManager");
               Hold(t, "TutorialManager");
           }},
          {70, [](auto& t) { Release(t, "TutorialManager"); }}},
         {70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRig t;
        t.Make();
        if (c.before) c.before(t);
        const double start = t.Now();
        t.gameManager->GameInitialized().Raise();
        t.RunUntil(start, c.saves.back() + 2, c.actions);
        ASSERT_EQ(t.saveTimes.size(), c.saves.size());
        // A frame either way for the float countdown, and one more for each save before.
        for (size_t i = 0; i < c.saves.size(); ++i)
            EXPECT_NEAR(t.saveTimes[i], c.saves[i], (2.5 + static_cast<double>(i)) * Frame) << i;
    }
}

// The countdown runs on game time: it stands still while the time scale is 0.
TEST_F(SaveServiceTest, TheCountdownStopsAtTimeScaleZero) {
    Make();
    gameManager->GameInitialized().Raise();
    world.Frames(4 * 60);
    const float left = save->SaveGameCountDown();
    world.app.SetTimeScale(0);
    world.Frames(120 * 60);
    EXPECT_FLOAT_EQ(save->SaveGameCountDown(), left);
    EXPECT_TRUE(saveTimes.empty());
}

TEST_F(SaveServiceTest, RecordsAreTakenOnePerFrameAndRestoredByPriority) {
    Make({{"Late", 10}, {"FirstA", 0}, {"Middle", 5}, {"FirstB", 0}});
    ASSERT_TRUE(world.Run(save->SaveGame()));
    const std::vector<std::string> saved = {"save FirstA", "save FirstB", "save Middle", "save Late"};
    EXPECT_EQ(journal, saved);
    // Consecutive frames, in priority order (equal priorities in scene order).
    std::vector<uint64_t> frames;
    for (const char* id : {"FirstA", "FirstB", "Middle", "Late"})
        for (auto* e : entities)
            if (e->id == id) frames.push_back(e->savedInFrame);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);

    journal.clear();
    save->RestoreAllState();
    const std::vector<std::string> restored = {"restore FirstA", "restore FirstB", "restore Middle", "restore Late"};
    EXPECT_EQ(journal, restored);
}

TEST_F(SaveServiceTest, ASaveAskedForWhileOneRunsDoesNothing) {
    Make({{"A", 0}, {"B", 0}});
    auto first = world.app.Routines().Start(nullptr, save->SaveGame());
    world.Frames(1);
    save->SaveGame(7);
    ASSERT_TRUE(world.Run(save->SaveGame()));
    EXPECT_TRUE(save->IsSaving());
    EXPECT_FLOAT_EQ(save->SaveGameCountDown(), 7);
    ASSERT_TRUE(world.StepUntil([&] { return !first.IsRunning(); }));
    EXPECT_EQ(journal, (std::vector<std::string>{"save A", "save B"}));
}

TEST_F(SaveServiceTest, ARecordThatFailsToSaveIsLoggedAndTheOthersAreStillWritten) {
    Make({{"Broken", 0}, {"Fine", 1}});
    entities[0]->failSave = true;
    entities[1]->value = 5;
    LogCapture log;
    ASSERT_TRUE(world.Run(save->SaveGame()));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Failed to save state for CounterEntity, Error:the record is broken, Stack Trace:"))
        << log.Dump();
    ASSERT_NE(SaveGameProvider::Instance()->SaveGameData().FindRecord("Fine"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(world.SaveFolder() / "u1.sav"));
}

// Ten saves 1.5 s apart add 10 s: each adds the whole seconds since the one before.
TEST_F(SaveServiceTest, PlayTimeGrowsByWholeSecondsOfGameTime) {
    Make({});
    for (int i = 0; i < 10; ++i) {
        world.Frames(90);
        ASSERT_TRUE(world.Run(save->SaveGame()));
    }
    EXPECT_EQ(save->PlayTime(), Engine::Core::TimeSpan(0, 0, 10));
    EXPECT_EQ(save->LastSaveDate(), world.app.Clock().UtcNow());
}

struct Flagged {
    bool on = false;
    template <class V>
    void Save(V& v) {
        v("on", on);
    }
};

// Plain values are their own JSON; what cannot be read is logged and reads as absent; a stored
// null for an object record is absent without a message.
TEST_F(SaveServiceTest, RecordsOfEveryKindStoreAndReadBackOrReadAsAbsent) {
    Make({});
    Game::Abstraction::ISaveGame& saveGame = *save;
    EXPECT_TRUE(saveGame.SaveState("PreRegistration", true));
    EXPECT_TRUE(saveGame.SaveState("MapProgression", uint32_t{4000000000u}));
    EXPECT_TRUE(saveGame.SaveState("Flag", Flagged{true}));
    auto& document = SaveGameProvider::Instance()->SaveGameData();
    EXPECT_EQ(*document.FindRecord("PreRegistration"), "true");
    EXPECT_EQ(*document.FindRecord("MapProgression"), "4000000000");
    EXPECT_EQ(*document.FindRecord("Flag"), R"({"on":true})");

    bool flag = false;
    uint32_t level = 0;
    Flagged record;
    EXPECT_TRUE(saveGame.RestoreState("PreRegistration", flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(saveGame.RestoreState("MapProgression", level));
    EXPECT_EQ(level, 4000000000u);
    EXPECT_TRUE(saveGame.RestoreState("Flag", record));
    EXPECT_TRUE(record.on);

    document.SetRecord("Null", "null");
    document.SetRecord("Broken", R"({"on":"yes"})");
    LogCapture log;
    record.on = true;
    EXPECT_FALSE(saveGame.RestoreState("Never", record));
    EXPECT_FALSE(record.on);
    EXPECT_FALSE(saveGame.RestoreState("Null", record));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
    record.on = true;
    EXPECT_FALSE(saveGame.RestoreState("Broken", record));
    EXPECT_FALSE(record.on);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Error while trying to load Broken, on: expected a boolean, found a string, Instance is "
                             "valid:True"))
        << log.Dump();
    // Record ids are exact.
    EXPECT_FALSE(saveGame.RestoreState("flag", record));

    EXPECT_FALSE(saveGame.SaveStateJson("", "1"));
    EXPECT_FALSE(saveGame.SaveStateJson("Empty", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error while trying to save Empty")) << log.Dump();
}

// A reset keeps the purchases, the user id and nothing else, writes the save and quits.
TEST_F(SaveServiceTest, AResetKeepsOnlyThePurchaseRecordsAndQuits) {
    Make({{"Counter", 0}}, [&](Engine::Core::Scene& s) {
        world.Add<FakeStoreHistory>(s, "Store");
        world.Add<FakeProductFulfilment>(s, "Store");
    });
    world.Frames(200);
    ASSERT_TRUE(world.Run(save->SaveGame()));
    ASSERT_NE(SaveGameProvider::Instance()->SaveGameData().FindRecord("Counter"), nullptr);
    ASSERT_GT(save->PlayTime(), Engine::Core::TimeSpan::Zero());

    world.app.Routines().Start(nullptr, save->ResetSave());
    ASSERT_TRUE(world.StepUntil([&] { return world.app.QuitRequested(); }));
    EXPECT_EQ(world.app.ExitStatus(), 0);
    const auto& document = SaveGameProvider::Instance()->SaveGameData();
    std::vector<std::string> ids;
    for (const auto& [id, text] : document.data) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"StoreHistory", "ProductFulfillment"}));
    EXPECT_EQ(document.playTime, Engine::Core::TimeSpan::Zero());
    EXPECT_EQ(document.saveDate, world.app.Clock().UtcNow());
    EXPECT_EQ(document.userId, "u1");

    // And that is what the file holds.
    Game::SaveGame::SaveGameFile reader(world.dir.Path(), world.services.Files());
    const auto config = Game::SaveGame::SaveGameConfiguration::Load("Settings/SaveGame.json", "test");
    reader.Initialize(Engine::Core::AnyObject(
        Game::SaveGame::SaveGameFile::InitializationData{"u1", config.encryptionKey, config.initializationVector}));
    ASSERT_TRUE(world.Run(reader.LoadGameFromFile()));
    EXPECT_EQ(reader.SaveGameData().data, document.data);
}

// The game scene's service finds the document the start-up scene's service loaded.
TEST_F(SaveServiceTest, TheBackEndIsOnePerProcessAcrossScenes) {
    Make();
    entities[0]->value = 9;
    ASSERT_TRUE(world.Run(save->SaveGame()));
    auto* backEnd = SaveGameProvider::Instance();
    Make();
    EXPECT_EQ(SaveGameProvider::Instance(), backEnd);
    save->RestoreAllState();
    EXPECT_TRUE(entities[0]->restored);
    EXPECT_EQ(entities[0]->value, 9);
}

}  // namespace
}  // namespace PersistenceTests
