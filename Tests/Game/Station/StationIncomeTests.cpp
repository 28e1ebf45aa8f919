// Income statistics: the main stations that pay are tracked from the game's start, every
// StudentFinished adds the station's tuition to the open window, and a window of 60 one-second
// ticks of game time becomes the income per minute of each resource.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Game/Station/StationTestSupport.h"

namespace {

using namespace StationTests;

Game::Abstraction::IResource* Resource(StationWorld& w, const char* name) {
    return w.assets->Find<Game::Core::Data::ResourceData>(name);
}

// The exam pays in points instead of gold.
StationWorld::Edit ExamPaysPoints() {
    return [](Json& assets, Json&) {
        for (auto& a : assets["assets"])
            if (a["name"] == "Exam") a["rewardResource"] = "Points";
    };
}

TEST(StationIncome, AWindowOfSixtyTicksBecomesTheIncomePerMinuteOfEachResource) {
    StationWorld w;
    w.Initialize();
    auto* gold = Resource(w, "Gold");
    int updates = 0;
    w.statistics->StatsUpdated().Subscribe([&] { ++updates; });
    auto* classroom = w.Station("Class");
    auto* exam = w.Station("Exam");
    auto& s = w.NewStudent(0);
    // Two stations paying gold add up in one total; the lab pays nothing and is not tracked.
    classroom->StudentFinished().Raise(classroom, &s);
    classroom->StudentFinished().Raise(classroom, &s);
    exam->StudentFinished().Raise(exam, &s);
    w.Station("Lab")->StudentFinished().Raise(w.Station("Lab"), &s);
    w.Wait(1.0f, 59);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 0u);
    EXPECT_EQ(updates, 0);
    w.Wait(1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 60u);
    // The next window starts empty; the figure stands until it closes.
    exam->StudentFinished().Raise(exam, &s);
    w.Wait(1.0f, 59);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 60u);
    w.Wait(1.0f);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 40u);
    // Game time stops at time scale 0, and so does the window.
    exam->StudentFinished().Raise(exam, &s);
    w.app.SetTimeScale(0);
    for (int i = 0; i < 120; ++i) w.app.Step(1.0);
    w.app.SetTimeScale(1);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 40u);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(Resource(w, "Coins")), 0u);
}

TEST(StationIncome, EveryOutcomeThatRaisesTheEventCountsAndEachResourceHasItsOwnTotal) {
    StationWorld w(ExamPaysPoints());
    w.Initialize();
    // Three give up at the exam's queue of two: the third counts though nothing is credited.
    for (int i = 0; i < 3; ++i) {
        auto& s = w.NewStudent(1);
        w.Queue(s);
    }
    EXPECT_TRUE(w.bank->log.empty());
    auto& s = w.NewStudent(0);
    w.SeatStudent(s);
    w.Tick(6.0f, 3);
    ASSERT_EQ(w.bank->log.size(), 1u);
    w.Wait(1.0f, 60);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(Resource(w, "Points")), 40u);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(Resource(w, "Gold")), 10u);
}

TEST(StationIncome, TheWindowIsSavedAndAnEntryForAStationThatIsNotTrackedIsSkipped) {
    StationWorld w(ExamPaysPoints());
    w.Initialize(false);
    w.SetRecord("Income", Json::parse(R"({"totals": {"gold": 50, "gems": 7}, "remainingSeconds": 10,
                                           "currentIncomes": {"Class": 20, "Lab": 5, "Nowhere": 3}})"));
    Engine::Core::LogCapture log;
    w.statistics->RestoreState();
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "The saved income of 'Lab' is skipped"));
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "The saved income of 'Nowhere' is skipped"));
    w.game->GameInitialized().Raise();
    auto* gold = Resource(w, "Gold");
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 50u);
    // The restored window closes after its remaining ticks with the restored income.
    w.Wait(1.0f, 10);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(gold), 20u);
    EXPECT_EQ(w.statistics->GetIncomePerMinute(Resource(w, "Points")), 0u);
    auto* exam = w.Station("Exam");
    exam->StudentFinished().Raise(exam, &w.NewStudent(1));
    w.statistics->SaveState();
    const Json saved = w.Record("Income");
    EXPECT_EQ(saved["currentIncomes"], Json::parse(R"({"Class": 0, "Exam": 40})"));
    EXPECT_EQ(saved["totals"]["gold"], 20);
    EXPECT_EQ(saved["totals"]["gems"], 7);  // kept: no tracked station pays gems
}

}  // namespace
