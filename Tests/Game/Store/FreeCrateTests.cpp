// The daily free crates: the first of the day free, later ones for an ad, all of the allowance
// free of ads for an ad-free player, and nothing beyond it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Game/Store/FreeCrateSaveState.h"
#include "Game/Store/StoreSaveJson.h"
#include "StoreTestScene.h"

using namespace StoreTests;

namespace {

class FreeCrates : public StoreTest {
protected:
    void SetUp() override {
        Load();
        ads->Initialize();  // the placement starts loading
        app.StepFrames(2);
        delivered = crates->DeliverCrate().Connect([this] { countsAtDelivery.push_back(crates->CratesOpened()); });
        // Three draws for each crate the day can hold.
        for (int i = 0; i < 3 * 6; ++i) Rolls({50});
    }
    // Asks for the day's free crate as the store screen does.
    void Ask() { store->BuyItem("free_crate", "Shop"); }
    // Lets a shown ad run to its reward and past the success delay.
    void WatchAd() { app.StepFrames(100); }
    std::vector<uint16_t> countsAtDelivery;
    Engine::Core::Connection delivered;
};

TEST_F(FreeCrates, TheFirstOfTheDayIsFreeAndLaterOnesCostAnAd) {
    Ask();
    EXPECT_EQ(countsAtDelivery, std::vector<uint16_t>{1}) << "counted before it is announced";
    EXPECT_EQ(Item("free_crate").PurchaseCount(), 1);

    Ask();
    EXPECT_EQ(crates->CratesOpened(), 1) << "waits for the ad";
    EXPECT_TRUE(Engine::Platform::AdMediation::Get().IsShowing());
    WatchAd();
    EXPECT_EQ(crates->CratesOpened(), 2);
    EXPECT_EQ(Item("free_crate").PurchaseCount(), 2);

    for (int i = 0; i < 3; ++i) {
        Ask();
        WatchAd();
    }
    EXPECT_EQ(crates->CratesOpened(), 5);
    Ask();
    app.StepFrames(100);
    EXPECT_EQ(crates->CratesOpened(), 5);
    EXPECT_EQ(countsAtDelivery, (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(history->PurchaseHistory().size(), 5u);
}

TEST_F(FreeCrates, AnAdFreePlayerGetsTheWholeAllowanceAtOnceAndNothingMore) {
    ads->EnableSkipAds();
    for (int i = 0; i < 6; ++i) Ask();
    EXPECT_EQ(countsAtDelivery, (std::vector<uint16_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(Engine::Platform::AdMediation::Get().IsShowing());
}

TEST_F(FreeCrates, SwitchingToAdFreeAfterOneCrateMakesTheRestFree) {
    Ask();
    ads->EnableSkipAds();
    for (int i = 0; i < 4; ++i) Ask();
    EXPECT_EQ(crates->CratesOpened(), 5);
}

TEST_F(FreeCrates, AnAdThatSucceedsAfterTheAllowanceGrantsNothing) {
    for (int i = 0; i < 4; ++i) {
        Ask();
        if (i > 0) WatchAd();
    }
    ASSERT_EQ(crates->CratesOpened(), 4);
    Ask();                                    // one ad shows for the fifth
    crates->RewardAd()->AdSuccess().Raise();  // and another placement's success arrives as well
    WatchAd();
    EXPECT_EQ(crates->CratesOpened(), 5);
    EXPECT_EQ(countsAtDelivery.size(), 5u);
}

struct HasFreeCase {
    const char* name;
    bool adFree;
    int opened;
    bool expected;
};

void PrintTo(const HasFreeCase& c, std::ostream* os) {
    *os << c.name;
}

class HasFreeCrates : public FreeCrates, public ::testing::WithParamInterface<HasFreeCase> {};

TEST_P(HasFreeCrates, DependsOnTheAdFreeState) {
    const HasFreeCase& c = GetParam();
    if (c.adFree) ads->EnableSkipAds();
    for (int i = 0; i < c.opened; ++i) {
        Ask();
        if (!c.adFree && i > 0) WatchAd();
    }
    ASSERT_EQ(crates->CratesOpened(), c.opened);
    EXPECT_EQ(crates->HasFreeCrates(), c.expected);
    EXPECT_EQ(crates->AlwaysFree(), c.adFree);
}

INSTANTIATE_TEST_SUITE_P(Store, HasFreeCrates,
                         ::testing::Values(HasFreeCase{"WithAdsBeforeTheFirst", false, 0, true},
                                           HasFreeCase{"WithAdsAfterTheFirst", false, 1, false},
                                           HasFreeCase{"AdFreeMidway", true, 3, true},
                                           HasFreeCase{"AdFreeAtTheAllowance", true, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeCrates, ANewDayResetsTheCountAndAShowingAdCountsAsItsFirst) {
    Ask();
    Ask();  // an ad starts
    scenes.Find<FakeDateManager>()->NewDay().Raise();
    EXPECT_EQ(crates->CratesOpened(), 0);
    WatchAd();
    EXPECT_EQ(crates->CratesOpened(), 1);
}

struct RestoreCase {
    const char* name;
    double hoursAgo;  // when the record was written, from now
    uint16_t expected;
};

void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.name;
}

class CrateRestore : public FreeCrates, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(CrateRestore, KeepsTheCountOnlyOnTheSameUtcDay) {
    const RestoreCase& c = GetParam();
    for (int i = 0; i < 3; ++i) {
        Ask();
        if (i > 0) WatchAd();
    }
    // The clock starts at noon, UTC; local time is an hour ahead.
    auto& clock = static_cast<Engine::Core::SimulatedClock&>(app.Clock());
    const Engine::Core::DateTime now = clock.UtcNow();
    clock.SetUtcNow(now.AddHours(-c.hoursAgo));
    crates->SaveState();
    clock.SetUtcNow(now);
    auto records = save->records;
    Load();
    save->records = records;
    save->RestoreAllState();
    EXPECT_EQ(crates->CratesOpened(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Store, CrateRestore,
                         ::testing::Values(RestoreCase{"Today", 2, 3}, RestoreCase{"Yesterday", 24, 0},
                                           // 00:30 local time but still yesterday in UTC
                                           RestoreCase{"LocalTodayButUtcYesterday", 12.5, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FreeCrates, StampsItsRecordInUniversalTime) {
    Ask();
    crates->SaveState();
    Game::Store::FreeCrateSaveState state;
    ASSERT_TRUE(save->RestoreState(Game::Store::FreeCrateManager::RecordId, state));
    EXPECT_EQ(state.cratesOpened, 1);
    EXPECT_EQ(state.lastDate, app.Clock().UtcNow());
    EXPECT_EQ(state.lastDate.Kind(), Engine::Core::DateTimeKind::Utc);
}

}  // namespace
