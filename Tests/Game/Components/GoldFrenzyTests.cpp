// Gold frenzy: activations that start, extend and cap the boost, the income modification while
// it runs, the reward bar, the ad-free daily limit, and the resume of a saved frenzy (rounded
// halves to even, capped at the maximum).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game/Components/GoldFrenzy.h"
#include "Game/Support/FakeGameManager.h"
#include "Game/Support/FakeRewardAd.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Components/ServicesTestSupport.h"

namespace ServiceTests {
namespace {

using Engine::Core::DateTime;
using Game::Components::GoldFrenzy;

// The saved end times used further down are chosen relative to this moment.
const DateTime Noon = DateTime(2026, 5, 4, 12, 0, 0, Engine::Core::DateTimeKind::Utc);

// A frenzy of 60 s, at most 150 s, a bonus of 100 %, a target of 3 and 25 gems, with the
// services it uses; the ad beside it pays out at once.
struct FrenzyRig {
    // Declared before the world, so it is destroyed after it and the gem resource outlives the
    // component that was given it.
    ServiceAssets resources;
    World world{{}, nullptr, World::ClockAt(Noon)};
    GoldFrenzy* frenzy = nullptr;
    BankService* bank = nullptr;
    GameTestSupport::FakeSaveGame* save = nullptr;
    GameTestSupport::FakeGameManager* game = nullptr;
    GameTestSupport::FakeStationManager* stations = nullptr;
    GameTestSupport::FakeDateManager* days = nullptr;
    TestAdManager* ads = nullptr;
    GameTestSupport::FakeRewardAd* ad = nullptr;
    // The announcements in the order they came; tests clear it to look at one step alone.
    std::vector<std::string> events;
    // Declared last and so destroyed first. The handlers capture this rig, so it must stay at one
    // address while they are connected.
    Engine::Core::Connections connections;

    // An empty record stands for a player without a saved frenzy; skipAds makes the player
    // ad-free.
    explicit FrenzyRig(const std::string& record = {}, bool skipAds = false) {
        world.Build([&](Engine::Core::Scene& s) {
            bank = &world.Add<BankService>(s, "Bank");
            save = &world.Add<GameTestSupport::FakeSaveGame>(s, "Save");
            game = &world.Add<GameTestSupport::FakeGameManager>(s, "Game");
            stations = &world.Add<GameTestSupport::FakeStationManager>(s, "Stations");
            days = &world.Add<GameTestSupport::FakeDateManager>(s, "Days");
            ads = &world.Add<TestAdManager>(s, "Ads");
            ads->skip = skipAds;
            frenzy = &world.Add<GoldFrenzy>(s, "GoldFrenzy");
            SetField(*frenzy, "gemResource", resources.gems);
            SetField(*frenzy, "gemReward", uint64_t{25});
            SetField(*frenzy, "goldBonus", uint16_t{100});
            SetField(*frenzy, "goldFrenzyDurationInSeconds", uint16_t{60});
            SetField(*frenzy, "goldFrenzyMaxDurationInSeconds", uint16_t{150});
            SetField(*frenzy, "goldFrenzyTarget", uint16_t{3});
            // Added under the same name as the frenzy; each activation shows this ad.
            ad = &world.Add<GameTestSupport::FakeRewardAd>(s, "GoldFrenzy");
        });
        // The record must be in place before RestoreState below reads it.
        if (!record.empty()) save->records["GoldFrenzy"] = record;
        connections += frenzy->Started().Connect([this](bool fresh) { events.push_back(fresh ? "started" : "resumed"); });
        connections += frenzy->Ended().Connect([this] {
            // The incomes are back before the end is announced.
            events.push_back("ended at " + std::to_string(frenzy->GoldModification().Value()));
        });
        connections += frenzy->DurationChanged().Connect([this] { events.push_back("extended"); });
        connections += frenzy->RewardAvailable().Connect([this] { events.push_back("reward"); });
        connections += frenzy->RewardClaimed().Connect([this] { events.push_back("claimed"); });
        connections += frenzy->AvailabilityChanged().Connect([this] { events.push_back("available"); });
        // The handlers are connected first so that a resume is heard. The restore comes before
        // GameInitialized, at which the stations get the modification.
        frenzy->RestoreState();
        game->GameInitialized().Raise();
    }
    // Runs n frames of one second each, which also moves the world's clock on by n seconds.
    void Seconds(int n) { world.Frames(n, 1.0); }
};

TEST(GoldFrenzyTest, ActivationsStartExtendAndCapTheFrenzyAndBoostEveryStationWhileItRuns) {
    FrenzyRig rig;
    // The stations receive the modification once, before any frenzy runs. They hold a pointer to
    // the frenzy's own object, so a later change of its value needs no new registration.
    ASSERT_EQ(rig.stations->modifications.size(), 1u);
    EXPECT_EQ(rig.stations->modifications[0].type, Game::Abstraction::Station::StationModificationType::IncomeBoost);
    EXPECT_EQ(rig.stations->modifications[0].modification, &rig.frenzy->GoldModification());
    EXPECT_EQ(rig.frenzy->GoldModification().Value(), 0.0f);
    EXPECT_EQ(rig.frenzy->GoldModification().Type(), Game::Abstraction::ModificationType::Multiply);

    struct Step {
        int32_t remaining;
        const char* event;
    };
    // 60 s, then 120 s, then 150 s rather than 180 s.
    const Step steps[] = {{60, "started"}, {120, "extended"}, {150, "extended"}};
    for (const auto& step : steps) {
        rig.events.clear();
        rig.frenzy->ActivateGoldFrenzy();
        EXPECT_EQ(rig.frenzy->RemainingSeconds(), step.remaining);
        // Searches instead of comparing the whole list, because the third activation also fills
        // the bar of 3 and adds "reward".
        EXPECT_NE(std::find(rig.events.begin(), rig.events.end(), step.event), rig.events.end());
        // No frame runs between the steps, so the clock stays at noon and the end moves from
        // 12:01:00 to 12:02:00 and then 12:02:30.
        EXPECT_EQ(rig.frenzy->EndTime(), rig.world.app.Clock().UtcNow().AddSeconds(step.remaining));
        EXPECT_EQ(rig.save->saveDelays.back(), 1.0f);
    }
    EXPECT_EQ(rig.ad->shown, 3);
    EXPECT_TRUE(rig.frenzy->IsStarted());
    // The bonus of 100 % as a fraction; extending the frenzy does not add it again.
    EXPECT_EQ(rig.frenzy->GoldModification().Value(), 1.0f);

    rig.events.clear();
    // 150 s less 149 s leaves 1 s, and passing time alone announces nothing.
    rig.Seconds(149);
    EXPECT_EQ(rig.frenzy->RemainingSeconds(), 1);
    EXPECT_TRUE(rig.events.empty());
    rig.Seconds(2);
    EXPECT_EQ(rig.events, std::vector<std::string>{"ended at 0.000000"});
    EXPECT_FALSE(rig.frenzy->IsStarted());
    // The minimum date-time marks that no frenzy runs; the saved record uses the same value.
    EXPECT_EQ(rig.frenzy->EndTime(), DateTime::MinValue());

    // A new activation starts afresh.
    rig.frenzy->ActivateGoldFrenzy();
    EXPECT_EQ(rig.frenzy->RemainingSeconds(), 60);
}

TEST(GoldFrenzyTest, TheBarFillsToTheTargetAndItsClaimPaysTheGems) {
    FrenzyRig rig;
    rig.frenzy->ClaimGemReward();  // not full: nothing
    // Two more than the target: the bar stops at 3 and the reward is announced once, at the third.
    for (int i = 0; i < 5; ++i) rig.frenzy->ActivateGoldFrenzy();
    EXPECT_EQ(rig.frenzy->RewardProgression(), 3);
    EXPECT_TRUE(rig.frenzy->IsRewardAvailable());
    EXPECT_EQ(std::count(rig.events.begin(), rig.events.end(), "reward"), 1);
    // A full bar pays nothing by itself; the gems come only with the claim.
    EXPECT_TRUE(rig.bank->performed.empty());
    rig.frenzy->ClaimGemReward();
    EXPECT_EQ(rig.bank->performed, std::vector<std::string>{"25 gems GoldFrenzy SideFeatures major"});
    EXPECT_EQ(rig.frenzy->RewardProgression(), 0);
    EXPECT_EQ(rig.events.back(), "claimed");
    // The first claim emptied the bar, so this one pays nothing.
    rig.frenzy->ClaimGemReward();
    EXPECT_EQ(rig.bank->performed.size(), 1u);
}

TEST(GoldFrenzyTest, AdFreePlayersActivateUpToTheTargetADayAndANewDayReopensIt) {
    struct Case {
        const char* name;
        bool skipAds;
        int activations;
        // Activations are counted only for ad-free players, so five with ads leave it at 0.
        uint16_t counted;
        bool canActivate;
        // The new day announces availability only where the limit had been reached; otherwise
        // activating was possible all along.
        bool availableAtNewDay;
    };
    const Case cases[] = {
        {"ads on: unlimited", false, 5, 0, true, false},
        {"ad-free: the fourth is ignored", true, 4, 3, false, true},
        {"ad-free below the limit", true, 2, 2, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrenzyRig rig({}, c.skipAds);
        for (int i = 0; i < c.activations; ++i) rig.frenzy->ActivateGoldFrenzy();
        EXPECT_EQ(rig.frenzy->ActivationCounter(), c.counted);
        EXPECT_EQ(rig.frenzy->CanActivateGoldFrenzy(), c.canActivate);
        const auto extended = std::count(rig.events.begin(), rig.events.end(), "extended");
        // The first activation starts and the others extend. With ads, 5 give 4 extensions,
        // although the time is already at its cap from the third on; ad-free, 4 give min(4, 3) - 1
        // = 2, the fourth being ignored.
        EXPECT_EQ(extended, std::min(c.activations, c.skipAds ? 3 : c.activations) - 1);
        rig.events.clear();
        // Only the event is raised and the clock stays put, so the running frenzy does not end and
        // add an event of its own.
        rig.days->newDay.Raise();
        EXPECT_EQ(rig.frenzy->ActivationCounter(), 0);
        EXPECT_TRUE(rig.frenzy->CanActivateGoldFrenzy());
        EXPECT_EQ(rig.events, c.availableAtNewDay ? std::vector<std::string>{"available"} : std::vector<std::string>{});
    }
}

// Used both as input and as the expected saved text, so the key order and the lack of spaces must
// match what the component writes.
std::string Record(uint16_t counter, uint16_t progression, const std::string& endTime) {
    return "{\"activationCounter\":" + std::to_string(counter) + ",\"rewardProgression\":" +
           std::to_string(progression) + ",\"endTime\":\"" + endTime + "\"}";
}

// Noon UTC is the rig's now; the date manager's day began at midnight.
TEST(GoldFrenzyTest, ASavedFrenzyResumesWithItsTimeLeftRoundedHalvesToEvenAndCapped) {
    struct Case {
        const char* name;
        std::string endTime;
        bool resumed;
        int32_t remaining;
        uint16_t counter;
    };
    // The pair of halves is needed to tell the rounding apart: rounding halves up would also give
    // 96 for 95.5, but 95 for 94.5. For ended frenzies midnight decides: an end at 08:00 today
    // keeps the count of 2, one at 23:00 yesterday clears it.
    const Case cases[] = {
        {"95.5 s left resume as 96", "2026-05-04T12:01:35.5Z", true, 96, 2},
        {"94.5 s left resume as 94", "2026-05-04T12:01:34.5Z", true, 94, 2},
        {"beyond the maximum: the maximum", "2026-05-04T18:00:00Z", true, 150, 2},
        {"0.4 s left rounds to 0", "2026-05-04T12:00:00.4Z", true, 0, 2},
        {"ended this morning: not resumed, the count kept", "2026-05-04T08:00:00Z", false, 0, 2},
        {"ended yesterday: the count cleared", "2026-05-03T23:00:00Z", false, 0, 0},
        {"no frenzy (the minimum date-time): the count cleared", "0001-01-01T00:00:00", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrenzyRig rig(Record(2, 1, c.endTime));
        // The bar's progress survives in every case, even where the daily count is cleared.
        EXPECT_EQ(rig.frenzy->RewardProgression(), 1);
        EXPECT_EQ(rig.frenzy->ActivationCounter(), c.counter);
        EXPECT_EQ(rig.frenzy->IsStarted(), c.resumed);
        EXPECT_EQ(rig.events, c.resumed ? std::vector<std::string>{"resumed"} : std::vector<std::string>{});
        EXPECT_EQ(rig.frenzy->RemainingSeconds(), c.remaining);
        // Resumed before GameInitialized, the boost was already on when the stations got it.
        EXPECT_EQ(rig.frenzy->GoldModification().Value(), c.resumed ? 1.0f : 0.0f);
        if (!c.resumed) continue;
        // One second more than the time left, so the end is passed even when 0 s remain.
        rig.Seconds(c.remaining + 1);
        EXPECT_FALSE(rig.frenzy->IsStarted());
        EXPECT_EQ(rig.events.back(), "ended at 0.000000");
    }
}

TEST(GoldFrenzyTest, TheRecordHoldsTheCountsAndTheEnd) {
    // Ad-free, because otherwise the activation would not be counted and the record would hold 0.
    FrenzyRig rig({}, true);
    rig.frenzy->ActivateGoldFrenzy();
    rig.frenzy->SaveState();
    EXPECT_EQ(rig.save->records["GoldFrenzy"], Record(1, 1, "2026-05-04T12:01:00Z"));
    // One second past the 60 s, so the frenzy has ended: the next record keeps both counts but
    // holds the minimum date-time as its end.
    rig.Seconds(61);
    rig.frenzy->SaveState();
    EXPECT_EQ(rig.save->records["GoldFrenzy"], Record(1, 1, "0001-01-01T00:00:00"));
}

}  // namespace
}  // namespace ServiceTests
