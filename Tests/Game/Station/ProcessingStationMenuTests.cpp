// The processing station menu on its shipped layout over the small academy's lab (a side room
// of three seats with a time table each): the information labels, the seat rows' states, prices
// and taps, a point gate turning into a price, the rush button, a station that fails to load
// into a row, and the per-frame progress step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Abstraction/Student/IStudentSpawnPromotionData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/UI/ProcessingStationMenu.h"
#include "Game/Support/AllocationCounter.h"
#include "StationTestSupport.h"

using Framework::Core::UI::Documents::UiExtensions;
using Game::Station::OfferKind;
using Game::Station::State::ProcessingStationState;
using Game::Station::UI::ProcessingStationMenu;
using Game::Station::UI::ProcessingStationSeatUi;
using SeatState = ProcessingStationSeatUi::State;
using StationTests::Json;
using StationTests::StationWorld;

namespace {

// Stands in for the one promotion the tests use. A cost of 0 makes it the free one, and the 300 s
// duration is what the countdown starts from, shown as "05:00".
struct FakePromotion final : Game::Abstraction::Student::IStudentSpawnPromotionData {
    const std::string& Title() const override { return title; }
    Engine::Render::Sprite* Icon() const override { return nullptr; }
    uint32_t Cost() const override { return cost; }
    float Duration() const override { return duration; }
    int32_t Bonus() const override { return 50; }
    std::string title = "Rush";
    uint32_t cost = 0;
    float duration = 300;
};

// The spawner as the rush button sees it: a promotion running or not, its elapsed seconds, and
// whether a free one is left today.
class FakeRushSpawner final : public Framework::Core::BaseComponent<Game::Abstraction::Student::IStudentSpawnInterval>,
                              public Game::Abstraction::Student::IStudentSpawnInterval {
public:
    using Promotion = Game::Abstraction::Student::IStudentSpawnPromotionData;
    // Shares the one event "none" with LevelUp. The tests raise only started, update and ended, so
    // these are the signals the rush button is checked against.
    Engine::Core::Event<>& SpawnIntervalChanged() override { return none; }
    Engine::Core::Event<Promotion*>& PromotionStarted() override { return started; }
    Engine::Core::Event<>& PromotionEnded() override { return ended; }
    Engine::Core::Event<>& PromotionUpdate() override { return update; }
    Engine::Core::Event<>& LevelUp() override { return none; }
    bool TryUpgradeTime() override { return false; }
    // Only records the index asked for. No promotion starts and no event is raised, so a test has
    // to set the fields and raise the events itself.
    void TryActivatePromotion(int32_t index) override { activated.push_back(index); }
    std::pair<uint32_t, float> GetUpgradeData(int32_t) override { return {}; }
    // Whatever index is asked for, the same promotion comes back, so a changed cost shows up
    // everywhere.
    Promotion* GetStudentSpawnPromotionData(int32_t) override { return &promotion; }
    int32_t GetStudentSpawnPromotionIndex(Promotion*) override { return 0; }
    // Writes the caller's pointer in both cases: the promotion while active, null otherwise, so no
    // old value is left behind.
    bool IsPromotionActive(Promotion*& p) override {
        p = active ? &promotion : nullptr;
        return active;
    }
    float StudentsPerMinute() const override { return 1; }
    float StudentSpawnInterval() const override { return 1; }
    int32_t CurrentLevel() const override { return 0; }
    int32_t MaxLevel() const override { return 0; }
    bool IsMaxLevel() const override { return true; }
    float EvaluationModifier() const override { return 0; }
    Game::Abstraction::IResource* UpgradeResource() const override { return nullptr; }
    Game::Abstraction::Ads::IRewardAd* RewardAd() const override { return nullptr; }
    int32_t PromotionElapsedSeconds() const override { return elapsed; }
    uint32_t MaxFreeAdPromotion() const override { return 5; }
    bool CanUseFreeAdPromotion() const override { return canUseFree; }

    FakePromotion promotion;
    // Plain fields that raise nothing when set. Set them before the menu opens, or raise the
    // matching event afterwards, or the button keeps showing the old state.
    bool active = false;
    int32_t elapsed = 0;
    bool canUseFree = true;
    std::vector<int32_t> activated;
    Engine::Core::Event<Promotion*> started;
    Engine::Core::Event<> ended, update, none;
};

// Returns a reference into the asset list, so writing through it edits the data itself. Adding to
// the list can invalidate that reference. A missing name throws rather than letting a test run on
// unedited data.
Json& Asset(Json& assets, const std::string& name) {
    for (auto& a : assets["assets"])
        if (a["name"] == name) return a;
    throw std::runtime_error("no asset " + name);
}

// The lab with the given seat times and seat-unlock rows.
StationWorld::Edit Lab(std::vector<float> times, Json seatLevels = Json(), uint64_t reward = 0) {
    // Captures by value because the edit runs after this function has returned, when its
    // parameters are gone.
    return [=](Json& assets, Json&) {
        Json t = Json::array();
        // One entry per seat in seat order, so {10, 20, 30} gives the second seat lessons of 20 s.
        for (float s : times) t.push_back({{"time", s}});
        Asset(assets, "LabRules")["processingTime"] = t;
        Asset(assets, "Lab")["rewardAmount"] = reward;
        Asset(assets, "Lab")["rewardResource"] = "Gold";
        // Without rows given, the fixture's own unlock prices and point resource stay as they are.
        if (!seatLevels.is_null()) {
            Asset(assets, "Lab")["seatUnlock"]["levels"] = seatLevels;
            Asset(assets, "Lab")["seatUnlock"]["pointResource"] = "Points";
        }
    };
}

// A second processing station beside the lab, with only `tables` seat time tables.
StationWorld::Edit WithShortLab(int tables) {
    // Builds a station with three seat positions but only the first few time tables, so that
    // loading the menu row of the first seat without a table fails.
    return [=](Json& assets, Json& scene) {
        // A copy, not a reference: the changes below must leave the lab alone, and the list grows
        // further down.
        Json lab = Asset(assets, "Lab");
        lab["name"] = "ShortLab";
        lab["identifier"] = "short_lab";
        lab["stationName"] = "Short Lab";
        lab["seatSettings"]["seatsPositions"] = Json::parse("[[35, 5], [37, 5], [39, 5]]");
        lab["queueSettings"]["queueEntrance"] = Json::parse("[37, 0]");
        // Keeps the first "tables" entries and drops the rest. The number must not exceed the
        // tables the lab has, or the range would start past its end.
        lab["processingTimeUpgrades"].erase(lab["processingTimeUpgrades"].begin() + tables,
                                            lab["processingTimeUpgrades"].end());
        assets["assets"].push_back(lab);
        scene["objects"].push_back(Json::parse(R"({"name": "ShortLab", "components": [
            {"type": "ProcessingStationState", "stationData": "ShortLab"},
            {"type": "StudentStation", "state": "ShortLab#ProcessingStationState"}]})"));
        for (auto& o : scene["objects"])
            if (o["name"] == "Stations") o["components"][0]["sideRooms"].push_back("ShortLab#StudentStation");
    };
}

// The small academy with the menu built on its shipped layout in a main document.
struct MenuWorld {
    // Sets up in a fixed order: UI runtime, world, spawner, document, menu. The spawner is in the
    // scene before the menu is initialized, and the menu comes last because it needs the finished
    // document.
    explicit MenuWorld(const StationWorld::Edit& edit = {}) : world(edit) {
        auto& runtime = world.app.Global<Engine::UI::UiRuntime>();
        runtime.Configure(ACADEMY_SOURCE_DATA, &pictures);
        runtime.System().SetScreenSize(1080, 1920);
        world.Initialize();
        // The button tests depend on balances that really change and on the menu hearing of each
        // change, so both switches go on before any credit.
        world.bank->keepBalances = true;
        world.bank->raiseEvents = true;
        spawner = &world.scene->CreateObject("Spawner").AddComponent<FakeRushSpawner>();
        auto& ui = world.scene->CreateObject("UI");
        // The object stays inactive until the panel settings path is set, so the document does not
        // become active without it.
        ui.SetActive(false);
        document = &ui.AddComponent<Engine::UI::UiDocument>();
        document->SetPanelSettingsPath("Panels/Main.json");
        ui.SetActive(true);
        auto& o = world.scene->CreateObject("ProcessingStationMenu", &ui);
        // The menu gets the same treatment: layout and auto-hide are set while its object is
        // inactive, and Initialize follows once it is active.
        o.SetActive(false);
        menu = &o.AddComponent<ProcessingStationMenu>();
        menu->SetLayout("Screens/Stations/ProcessingStationMenu.xml");
        menu->SetAutoHide(true);
        o.SetActive(true);
        menu->Initialize(document->GetDocument());
    }
    // Loads the station before showing the menu, then steps one frame. The name "Test" is the one
    // the tests pass to HideScreen later.
    void Open(ProcessingStationState* state) {
        menu->LoadState(state);
        menu->ShowScreen("Test");
        world.app.StepFrames(1);
    }
    // Rows count from 0, one below the seat's number. The pointer is not checked, so the index
    // must be below SeatRows.
    ProcessingStationSeatUi& Row(int i) { return *menu->SeatRow(i); }
    // Clicks the row's inner button directly, whatever the row shows, which lets tests tap locked
    // and even hidden rows.
    void Tap(ProcessingStationSeatUi& row) { UiExtensions::TriggerClick(row.Button()->GetButton()); }
    Game::Abstraction::IResource* Resource(const char* name) {
        return world.assets->Find<Game::Core::Data::ResourceData>(name);
    }
    void Credit(const char* name, uint64_t amount) {
        world.bank->TryPerformTransaction(Game::Abstraction::BankTransaction(
            Resource(name), amount, Game::Abstraction::BankTransactionType::Credit,
            Game::Abstraction::TransactionSource::Core, "test", false));
    }
    // Works only in a world built with WithShortLab. The lookup uses the station's displayed name,
    // with a space, not the asset name "ShortLab".
    ProcessingStationState* ShortLab() {
        return dynamic_cast<ProcessingStationState*>(world.Station("Short Lab")->State());
    }

    // Order matters here. Members are destroyed in reverse, so the world goes first, then the
    // pictures it was given by pointer, then the backend the pictures use.
    Engine::Render::NullRenderBackend backend{1080, 1920};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    StationWorld world;
    FakeRushSpawner* spawner = nullptr;
    Engine::UI::UiDocument* document = nullptr;
    ProcessingStationMenu* menu = nullptr;
};

bool Shown(const Engine::UI::Element* e) { return UiExtensions::IsDisplayedSelf(*e); }

}  // namespace

TEST(ProcessingMenuLabels, ThroughputOfTheBoughtSeatsAndTuitionHiddenAtZero) {
    const struct {
        std::vector<float> times;
        int seats;
        uint64_t reward;
        // Lessons per minute summed over bought seats only. With two seats at 10 s and 20 s that
        // is 60/10 + 60/20 = 9.0, the unbought 30 s seat adding nothing. Three seats at 4, 6 and 8
        // s give 15 + 10 + 7.5 = 32.5.
        const char* throughput;
        const char* tuition;  // null: hidden
    } cases[] = {
        {{10, 20, 30}, 2, 0, "9.0/m", nullptr},
        {{10, 20, 30}, 1, 150000, "6.0/m", "150.00K"},
        {{4, 6, 8}, 3, 25, "32.5/m", "25"},
    };
    for (const auto& c : cases) {
        MenuWorld m(Lab(c.times, Json(), c.reward));
        // Enough gold for both seat unlocks, which cost 2 and 3, so the loop below cannot stop for
        // want of money.
        m.Credit("Gold", 100);
        while (m.world.lab->UnlockedSeats() < c.seats) ASSERT_TRUE(m.world.lab->TryUnlockSeat());
        m.Open(m.world.lab);
        EXPECT_EQ(m.menu->TitleElement()->Text(), "Lab");
        EXPECT_EQ(m.menu->TimeInfo()->ContentText()->Text(), c.throughput) << c.seats;
        // A reward of 0 has to hide the whole label rather than show "0". The text is compared
        // only where one is expected.
        EXPECT_EQ(Shown(m.menu->RewardInfo()->Root()), c.tuition != nullptr) << c.reward;
        if (c.tuition) {
            EXPECT_EQ(m.menu->RewardInfo()->ContentText()->Text(), c.tuition);
        }
    }
}

TEST(ProcessingMenuLabels, FollowATimeLevelAndATuitionChangeWhileOpen) {
    MenuWorld m(Lab({10, 20, 30}));
    m.Credit("Gold", 100);
    m.Open(m.world.lab);
    ASSERT_EQ(m.menu->TimeInfo()->ContentText()->Text(), "6.0/m");
    m.Tap(m.Row(0));  // 10 s -> 9 s
    // One seat at 9 s gives 60/9 = 6.67, shown rounded to one decimal.
    EXPECT_EQ(m.menu->TimeInfo()->ContentText()->Text(), "6.7/m");
    EXPECT_FALSE(Shown(m.menu->RewardInfo()->Root()));
    // Changes the stat directly, with no reload of the menu, so the label can only appear if the
    // open menu follows the stat.
    m.world.lab->RewardStat().SetValue(150000);
    EXPECT_TRUE(Shown(m.menu->RewardInfo()->Root()));
    EXPECT_EQ(m.menu->RewardInfo()->ContentText()->Text(), "150.00K");
}

TEST(ProcessingSeatRows, LockedSeatsPriceTheirOwnUnlockAndOnlyTheNextOneBuys) {
    MenuWorld m(Lab({10, 20, 30}));
    m.Credit("Gold", 100);
    m.Open(m.world.lab);
    ASSERT_EQ(m.world.lab->UnlockedSeats(), 1);
    auto& second = m.Row(1);
    auto& third = m.Row(2);
    EXPECT_EQ(m.Row(0).GetState(), SeatState::Active);
    for (auto* row : {&second, &third}) {
        EXPECT_EQ(row->GetState(), SeatState::Locked);
        EXPECT_EQ(row->Button()->GetButton()->Text(), "Unlock");
        EXPECT_TRUE(Shown(row->LockedText()));
        EXPECT_FALSE(Shown(row->UpgradeInfo()));
        EXPECT_FALSE(Shown(row->MainIcon()));
        EXPECT_TRUE(Shown(row->PlusIcon()));
    }
    // The unlock level offered is the seat's own number: row 1 offers level 2 and row 2 offers
    // level 3, even while the seat before it is still locked.
    EXPECT_EQ(second.ShownOffer().level, 2);
    EXPECT_EQ(third.ShownOffer().level, 3);
    EXPECT_EQ(third.Button()->Value(), 3u) << "the lab's third seat-unlock row";

    // The log's length is compared after the tap: a refused purchase must make no transaction at
    // all, not a charge that is later paid back.
    const size_t charges = m.world.bank->log.size();
    m.Tap(third);
    EXPECT_EQ(m.world.lab->UnlockedSeats(), 1) << "the third seat waits for the second";
    EXPECT_EQ(m.world.bank->log.size(), charges);

    m.Tap(second);
    EXPECT_EQ(m.world.lab->UnlockedSeats(), 2);
    EXPECT_EQ(m.world.bank->log.back().Value(), 2u);
    // The row changes from selling the seat to selling its time levels without a reload. The next
    // level would cut its 20 s lesson to 18 s.
    EXPECT_EQ(second.GetState(), SeatState::Active);
    EXPECT_EQ(second.Button()->GetButton()->Text(), "Upgrade");
    EXPECT_TRUE(Shown(second.UpgradeInfo()));
    EXPECT_EQ(second.CurrentText()->Text(), "20.0s");
    EXPECT_EQ(second.NextText()->Text(), "18.0s");

    m.Tap(third);
    EXPECT_EQ(m.world.lab->UnlockedSeats(), 3);
    EXPECT_EQ(m.world.bank->log.back().Value(), 3u);
}

TEST(ProcessingSeatRows, ATimeLevelBoughtByTapAndTheMaxLookKeepingProgressAndQueue) {
    MenuWorld m(Lab({10, 20, 30}));
    m.Credit("Gold", 100);
    m.Open(m.world.lab);
    auto& row = m.Row(0);
    EXPECT_EQ(row.CurrentText()->Text(), "10.0s");
    EXPECT_EQ(row.NextText()->Text(), "9.0s");
    EXPECT_EQ(row.LevelText()->Text(), "1");
    EXPECT_EQ(row.CurrentText()->Resolved().fontSize, ProcessingStationSeatUi::SmallFontSize) << "10 characters";

    m.Tap(row);  // the first table has one level: the seat reaches its last
    EXPECT_EQ(m.world.bank->log.back().Reason(), "Lab_TimeUpgrade");
    EXPECT_EQ(row.GetState(), SeatState::Max);
    EXPECT_TRUE(row.Button()->IsMaxLevel());
    // At the last level there is no next time to point to, so the arrow and next value go while
    // the current time, now 9 s, stays.
    EXPECT_FALSE(Shown(row.ArrowImage()));
    EXPECT_FALSE(Shown(row.NextText()));
    EXPECT_TRUE(Shown(row.CurrentText()));
    EXPECT_EQ(row.CurrentText()->Text(), "9.0s");
    EXPECT_EQ(row.LevelText()->Text(), "2");
    for (auto* e : {static_cast<Engine::UI::Element*>(row.ProgressBar()), row.QueueIcon(),
                    static_cast<Engine::UI::Element*>(row.QueueCounterText())})
        EXPECT_TRUE(Shown(e));

    // The event carries a seat index and a count. Raising it by hand for seats 0 and 1 shows that
    // the first row takes the 2 and ignores the 5.
    m.world.lab->StudentQueue()->CountChanged().Raise(0, 2);
    m.world.lab->StudentQueue()->CountChanged().Raise(1, 5);
    EXPECT_EQ(row.QueueCounterText()->Text(), "2") << "only its own seat's count";

    auto& student = m.world.NewStudent();
    // The lesson length is passed in by hand and matches the upgraded 9 s. The student must also
    // arrive before the ticks below count as lesson time.
    m.world.lab->Seat(0)->InsertStudent(&student, 9, true);
    StationWorld::Arrive(student);
    m.world.Tick(0.1f, 45);  // 4.5 s of the 9 s lesson
    // 4.5 of 9 s is 50 percent. One 0.1 s step is about 1.1 points, so the tolerance allows for a
    // lesson starting one step late.
    EXPECT_NEAR(row.ProgressBar()->Value(), 50, 2);
    const size_t charges = m.world.bank->log.size();
    m.Tap(row);
    EXPECT_EQ(m.world.bank->log.size(), charges) << "nothing left to buy";
}

TEST(ProcessingSeatRows, ALockedSeatsPointGateTurnsIntoItsPriceOnAPointCredit) {
    // The second seat needs 5 points before its price of 40 gold is offered. The gold credited
    // here is below that price on purpose, so the gate and the price can be told apart.
    MenuWorld m(Lab({10, 20, 30}, Json::parse(R"([{"cost": 0}, {"cost": 40, "pointRequirement": 5}, {"cost": 60}])")));
    m.Credit("Gold", 10);
    m.Open(m.world.lab);
    auto& row = m.Row(1);
    EXPECT_FALSE(row.HaveEnoughPoints());
    EXPECT_EQ(row.Button()->CurrentResource(), m.Resource("Points"));
    EXPECT_EQ(row.Button()->Value(), 5u);
    EXPECT_FALSE(row.Button()->IsEnabled());

    m.Credit("Gold", 20);  // another resource: still the point gate
    EXPECT_EQ(row.Button()->CurrentResource(), m.Resource("Points"));
    m.Credit("Points", 4);
    EXPECT_EQ(row.Button()->CurrentResource(), m.Resource("Points"));
    // The fifth point meets the requirement exactly, which is enough. The row then switches its
    // button from points to gold by itself.
    m.Credit("Points", 1);
    EXPECT_TRUE(row.HaveEnoughPoints());
    EXPECT_EQ(row.Button()->CurrentResource(), m.Resource("Gold"));
    EXPECT_EQ(row.Button()->Value(), 40u);
    EXPECT_EQ(row.Button()->GetButton()->Text(), "Unlock");
    EXPECT_FALSE(row.Button()->IsEnabled()) << "30 gold for a price of 40";
    // The balance is now 40 against a price of 40: an exact match enables the button. The later
    // charge of 1 leaves 39 and disables it.
    m.Credit("Gold", 10);
    EXPECT_TRUE(row.Button()->IsEnabled());
    // A charge elsewhere that leaves less than the price disables it again.
    ASSERT_TRUE(m.world.bank->TryPerformTransaction(Game::Abstraction::BankTransaction(
        m.Resource("Gold"), 1, Game::Abstraction::BankTransactionType::Charge, Game::Abstraction::TransactionSource::Core,
        "test", false)));
    EXPECT_FALSE(row.Button()->IsEnabled());
    EXPECT_EQ(row.Button()->Value(), 40u);
}

TEST(StudentRush, StateByThePromotionRunningAndACountdownThatStopsAtZero) {
    const struct {
        bool active;
        uint32_t cost;
        int32_t elapsed;
        bool canUseFree;
        // With nothing running, the button is enabled only if a free promotion is left today. A
        // running paid one disables it, and a running free one keeps it enabled even with none
        // left.
        bool enabled;
        bool counter;
        // Duration minus elapsed, held at zero: 300 - 1 gives "04:59", while 307 elapsed would be
        // -7 and still shows "00:00".
        const char* timer;
    } cases[] = {
        {false, 0, 0, true, true, false, nullptr},    {false, 0, 0, false, false, false, nullptr},
        {true, 30, 10, true, false, false, nullptr},  {true, 0, 1, false, true, true, "04:59"},
        {true, 0, 300, true, true, true, "00:00"},    {true, 0, 307, true, true, true, "00:00"},
    };
    for (const auto& c : cases) {
        MenuWorld m;
        // The spawner's fields are set before Open because the fake announces no change. The
        // button takes its state from them when the menu loads.
        m.spawner->active = c.active;
        m.spawner->promotion.cost = c.cost;
        m.spawner->elapsed = c.elapsed;
        m.spawner->canUseFree = c.canUseFree;
        m.Open(m.world.lab);
        auto& rush = *m.menu->RushButton();
        const std::string what = std::to_string(c.cost) + "/" + std::to_string(c.elapsed);
        EXPECT_EQ(rush.GetButton()->EnabledSelf(), c.enabled) << what;
        if (c.cost != 0) continue;  // a paid one changes nothing but the button
        EXPECT_EQ(Shown(rush.CounterContainer()), c.counter) << what;
        EXPECT_EQ(Shown(rush.DefaultContainer()), !c.counter) << what;
        if (c.timer) {
            EXPECT_EQ(rush.TimerText()->Text(), c.timer) << what;
        }
    }
}

TEST(StudentRush, ATapAsksForTheFreePromotionAndItsEventsRedrawTheButton) {
    MenuWorld m;
    m.Open(m.world.lab);
    auto& rush = *m.menu->RushButton();
    UiExtensions::TriggerClick(rush.GetButton());
    // Exactly one request, for index 3, the one the button uses for the free promotion.
    EXPECT_EQ(m.spawner->activated, std::vector<int32_t>{3});
    m.spawner->active = true;
    m.spawner->started.Raise(&m.spawner->promotion);
    EXPECT_TRUE(Shown(rush.CounterContainer()));
    EXPECT_EQ(rush.TimerText()->Text(), "05:00");
    // 300 - 61 leaves 239 s, or 3 min 59 s. The text changes only once the update event is raised.
    m.spawner->elapsed = 61;
    m.spawner->update.Raise();
    EXPECT_EQ(rush.TimerText()->Text(), "03:59");
    m.spawner->active = false;
    m.spawner->ended.Raise();
    EXPECT_TRUE(Shown(rush.DefaultContainer()));
    // Hidden, the menu follows the spawner no more.
    m.menu->HideScreen("Test");
    // Repeats the start that showed the countdown above. The counter staying hidden shows that
    // hiding the menu dropped its subscription.
    m.spawner->active = true;
    m.spawner->started.Raise(&m.spawner->promotion);
    EXPECT_FALSE(Shown(rush.CounterContainer()));
}

TEST(ProcessingSeatRows, ARowThatFailsToLoadIsHiddenWithTheRowsAfterItAndBuysForNoStation) {
    const struct {
        int tables;
        // Rows that load before the first failure: as many as there are tables. With 2 tables rows
        // 0 and 1 load and row 2 fails, while with 1 table row 1 fails and row 2 is hidden along
        // with it.
        int loaded;
    } cases[] = {{2, 2}, {1, 1}};
    for (const auto& c : cases) {
        MenuWorld m(WithShortLab(c.tables));
        m.Credit("Gold", 100);
        // All three of the lab's seats are bought first, so each row has a time level to sell.
        // Otherwise the tap on a hidden row could fail to buy for an unrelated reason.
        ASSERT_TRUE(m.world.lab->TryUnlockSeat());
        ASSERT_TRUE(m.world.lab->TryUnlockSeat());
        m.Open(m.world.lab);
        ASSERT_EQ(m.menu->LoadedRows(), 3);
        // Starts capturing after the lab has loaded, so the messages checked below come from the
        // switch to the short lab.
        Engine::Core::LogCapture log;
        m.menu->LoadState(m.ShortLab());  // switched in place while open
        EXPECT_EQ(m.menu->LoadedRows(), c.loaded);
        EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Error, "Error while loading state for Short Lab UI. Message:"))
            << log.Dump();
        EXPECT_TRUE(log.Contains("Any Seat UI Null:false"));
        // The trace names the failing seat counting from 1, hence loaded + 1: two rows loaded
        // means seat 3 failed.
        EXPECT_TRUE(log.Contains("StackTrace:ProcessingStationMenu.LoadExtraState > ProcessingStationSeatUi.LoadData(seat " +
                                 std::to_string(c.loaded + 1) + ")"));
        for (int i = 0; i < ProcessingStationMenu::SeatRows; ++i) {
            EXPECT_EQ(m.Row(i).HasStation(), i < c.loaded) << i;
            EXPECT_EQ(Shown(m.Row(i).Root()), i < c.loaded) << i;
        }
        // The hidden rows neither buy for the lab they showed nor follow its events.
        const size_t charges = m.world.bank->log.size();
        // Row 2 fails or is hidden in both cases, so it is the one to test for a leftover link to
        // the lab. Neither the charges nor this level may change.
        const int32_t level = m.world.lab->GetProcessingTimeUpgradeLevel(2);
        m.Tap(m.Row(2));
        EXPECT_EQ(m.world.bank->log.size(), charges);
        EXPECT_EQ(m.world.lab->GetProcessingTimeUpgradeLevel(2), level);
        m.world.lab->StudentQueue()->CountChanged().Raise(2, 7);
        EXPECT_NE(m.Row(2).QueueCounterText()->Text(), "7");

        // The lab loads whole again.
        m.menu->LoadState(m.world.lab);
        // A failed load must not leave the rows unusable: loading a complete station brings back
        // all three, shown again.
        EXPECT_EQ(m.menu->LoadedRows(), 3);
        EXPECT_TRUE(Shown(m.Row(2).Root()));
    }
}

TEST(ProcessingMenuProgress, RunsWhileShownEndsWhenHiddenAndAllocatesNothingPerFrame) {
    MenuWorld m(Lab({10, 20, 30}));
    m.Credit("Gold", 100);
    ASSERT_TRUE(m.world.lab->TryUnlockSeat());
    m.Open(m.world.lab);
    EXPECT_TRUE(m.menu->SeatProgressRunning());
    auto& student = m.world.NewStudent();
    // A 20 s lesson on the second seat, so each second moves the bar by 5 points and it is still
    // far from full when the test ends.
    m.world.lab->Seat(1)->InsertStudent(&student, 20, true);
    StationWorld::Arrive(student);
    m.world.Tick(0.1f, 2);
    float last = m.Row(1).ProgressBar()->Value();
    const size_t before = GameTestSupport::Allocations();
    // Calls the progress step directly instead of ticking the world, so allocations made elsewhere
    // in a frame cannot spoil the count.
    for (int frame = 0; frame < 50; ++frame) {
        m.world.lab->Seat(1);  // keep the loop from being folded away
        m.menu->UpdateSeatProgress();
    }
    EXPECT_EQ(GameTestSupport::Allocations(), before);
    m.world.Tick(0.1f, 20);
    EXPECT_GT(m.Row(1).ProgressBar()->Value(), last) << "moved by the routine, frame by frame";
    last = m.Row(1).ProgressBar()->Value();
    // Measured again after the lesson has moved on by 2 s, so the step is also checked with a new
    // bar value to show.
    const size_t beforeSteps = GameTestSupport::Allocations();
    m.menu->UpdateSeatProgress();
    m.menu->UpdateSeatProgress();
    EXPECT_EQ(GameTestSupport::Allocations(), beforeSteps);

    m.menu->HideScreen("Test");
    // Gives the routine a moment to notice that the menu is hidden and end before its state is
    // checked.
    m.world.Tick(0.1f, 2);
    EXPECT_FALSE(m.menu->SeatProgressRunning());
    const float hidden = m.Row(1).ProgressBar()->Value();
    // The lesson goes on for another 2 s, worth 10 points, so an unchanged bar means the hidden
    // menu no longer updates it.
    m.world.Tick(0.1f, 20);
    EXPECT_EQ(m.Row(1).ProgressBar()->Value(), hidden);
    m.menu->ShowScreen("Test");
    EXPECT_TRUE(m.menu->SeatProgressRunning()) << "started again by the next show";
}

TEST(ProcessingSeatRows, TheSameStationLoadedAgainWhileOpenKeepsTheRowsFollowingIt) {
    MenuWorld m(Lab({10, 20, 30}));
    m.Credit("Gold", 100);
    m.Open(m.world.lab);
    m.menu->LoadState(m.world.lab);  // as the station menus' manager refills an open menu
    m.menu->ShowScreen("StationsUiManager");
    // Loading a station that is already loaded must not leave its rows unsubscribed. The event has
    // to reach row 0 after the second load.
    m.world.lab->StudentQueue()->CountChanged().Raise(0, 3);
    EXPECT_EQ(m.Row(0).QueueCounterText()->Text(), "3");
    // Unlocks through the station, not by a tap, so the row can turn active only by hearing the
    // station's event.
    ASSERT_TRUE(m.world.lab->TryUnlockSeat());
    EXPECT_EQ(m.Row(1).GetState(), SeatState::Active) << "the row heard the seat's unlock";
}

TEST(ProcessingSeatRows, ALockedSeatWithoutTimeLevelsIsStillPricedAndBought) {
    MenuWorld m([](Json& assets, Json& scene) {
        Lab({10, 20, 30})(assets, scene);
        // The second seat keeps its time table, only without levels. That differs from the short
        // lab above, where the table itself is absent and the row fails to load.
        Asset(assets, "Lab")["processingTimeUpgrades"][1]["levels"] = Json::array();
    });
    m.Credit("Gold", 100);
    m.Open(m.world.lab);
    auto& row = m.Row(1);
    EXPECT_EQ(row.GetState(), SeatState::Locked);
    EXPECT_EQ(row.Button()->Value(), 2u);
    m.Tap(row);
    EXPECT_EQ(m.world.lab->UnlockedSeats(), 2);
    // With no time level to offer, the row goes straight from locked to its last state and skips
    // Active.
    EXPECT_EQ(row.GetState(), SeatState::Max) << "bought, with no time level to sell";
}
