// Ad gold: refused gold charges answered by an offer and the store in turn, the offer's values,
// the payout, the ad-free claim limit with its cool-down, the restore, and an academy without
// income, which is offered nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Components/AdGold.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Support/FakeRewardAd.h"
#include "Game/Support/FakeRewardValue.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Components/ServicesTestSupport.h"

namespace ServiceTests {
namespace {

using Engine::Core::DateTime;
using Game::Components::AdGold;

// Every rig's world starts at this instant. The times in the restore test are chosen against it:
// 09:00 is the same day, 23:00 the day before.
const DateTime Noon = DateTime(2026, 5, 4, 12, 0, 0, Engine::Core::DateTimeKind::Utc);

// The store's section openings, written down.
class StoreStandIn final : public GameTestSupport::FakeStoreManager {
public:
    std::vector<std::string> opened;
    // Each opening becomes one string such as "AdGold gold". The question mark stands in when the
    // argument holds no resource pointer or a null one, so a wrong argument fails the comparison
    // instead of crashing the test.
    void OpenStoreUI(const std::string& source, const Engine::Core::AnyObject& arg) override {
        const auto* resource = Engine::Core::AnyAs<Game::Abstraction::IResource*>(arg);
        opened.push_back(source + " " + (resource && *resource ? (*resource)->Identifier().Id() : "?"));
    }
};

// Ad gold with an income of 30 gold a minute, the ad beside it paying out at once.
struct AdGoldRig {
    ServiceAssets resources;
    // Declared after the resources, so it is destroyed before them and its components never
    // outlive the resources they point to.
    World world{{}, nullptr, World::ClockAt(Noon)};
    AdGold* adGold = nullptr;
    BankService* bank = nullptr;
    StoreStandIn* store = nullptr;
    GameTestSupport::FakeSaveGame* save = nullptr;
    GameTestSupport::FakeRewardValue* income = nullptr;
    GameTestSupport::FakeDateManager* days = nullptr;
    TestAdManager* ads = nullptr;
    GameTestSupport::FakeRewardAd* ad = nullptr;
    // "offer" or "store <resource>" for every answer, in order.
    std::vector<std::string> answers;
    Engine::Core::Connection offers;

    explicit AdGoldRig(bool skipAds = false, const std::string& record = {}) {
        world.Build([&](Engine::Core::Scene& s) {
            bank = &world.Add<BankService>(s, "Bank");
            store = &world.Add<StoreStandIn>(s, "Store");
            save = &world.Add<GameTestSupport::FakeSaveGame>(s, "Save");
            income = &world.Add<GameTestSupport::FakeRewardValue>(s, "RewardValue");
            // Minutes in the tests are gold divided by this rate, and a two-minute offer is 2 x 30
            // = 60 gold.
            income->perFactor = 30;
            days = &world.Add<GameTestSupport::FakeDateManager>(s, "Days");
            ads = &world.Add<TestAdManager>(s, "Ads");
            ads->skip = skipAds;
            adGold = &world.Add<AdGold>(s, "AdGold");
            SetField(*adGold, "goldResource", resources.gold);
            SetField(*adGold, "gemResource", resources.gems);
            ad = &world.Add<GameTestSupport::FakeRewardAd>(s, "AdGold");
        });
        // The record must be in the save before the restore below reads it. Without one the save
        // is left empty, as for a new player.
        if (!record.empty()) save->records["AdGold"] = record;
        adGold->RestoreState();
        // The handler captures this rig's address, so a rig must stay where it was built and not
        // be copied or moved.
        offers = adGold->OfferStarted().Connect([this](const std::string& source) { answers.push_back("offer " + source); });
    }
    // A refused gold charge; the answers it brought.
    std::vector<std::string> Refuse(uint64_t value = 300) {
        // Offers reach the list through the signal while the charge runs, and store openings are
        // appended afterwards. If one charge brought both, the offer would be listed first
        // whatever the real order was. Only openings beyond the earlier count belong to this call.
        answers.clear();
        const size_t before = store->opened.size();
        // The balance has to be below the value, or the charge succeeds and this check fails.
        // Three payouts of 60 gold still stay under the default 300.
        EXPECT_FALSE(bank->Charge(resources.gold, value));
        for (size_t i = before; i < store->opened.size(); ++i) answers.push_back("store " + store->opened[i]);
        return answers;
    }
    using Answers = std::vector<std::string>;
};

TEST(AdGoldTest, RefusedGoldChargesAreAnsweredByTheOfferAndTheStoreInTurn) {
    using Answers = AdGoldRig::Answers;
    struct Case {
        const char* name;
        uint64_t gems;
        Answers second;
    };
    const Case cases[] = {
        {"150 gems: the store's gold section", 150, {"store AdGold gold"}},
        {"99 gems: nothing", 99, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdGoldRig rig;
        rig.bank->Set(rig.resources.gems, c.gems);
        // The second round shows that the turns keep alternating. With 99 gems the store's turn
        // brings nothing but is still used up, so the refusal after it gets the offer again.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(rig.Refuse(), Answers{"offer AdGold"});
            EXPECT_EQ(rig.Refuse(), c.second);
        }
        // Another resource neither answers nor takes a turn; nor does a refused batch.
        EXPECT_FALSE(rig.bank->Charge(rig.resources.biscuits, 5));
        const BankTransaction batch[] = {
            BankTransaction(rig.resources.gold, 500, BankTransactionType::Charge, TransactionSource::Core, "b", false)};
        EXPECT_FALSE(rig.bank->bank.TryPerformTransaction(std::span<const BankTransaction>(batch)));
        EXPECT_EQ(rig.Refuse(), Answers{"offer AdGold"});
    }
}

TEST(AdGoldTest, TheOfferIsTwoMinutesOfIncomeWithItsModificationsAndTheAdPaysIt) {
    AdGoldRig rig;
    rig.bank->Set(rig.resources.gold, 45);
    int delivered = 0;
    auto on = rig.adGold->AdGoldDelivered().Connect([&] { ++delivered; });
    rig.Refuse(300);
    // At 30 gold a minute the refused 300 gold is 10 minutes of income, and the 45 gold in the
    // bank is 1.5. The offer stays at 2 minutes, or 60 gold, however much was needed.
    EXPECT_FLOAT_EQ(rig.adGold->NeededGoldMinutes(), 10.0f);
    EXPECT_FLOAT_EQ(rig.adGold->CurrentBalanceGoldMinutes(), 1.5f);
    EXPECT_FLOAT_EQ(rig.adGold->OfferedGoldMinutes(), 2.0f);
    EXPECT_EQ(rig.adGold->AdGoldValue(), 60u);
    rig.ad->ShowAd();
    // The list holds the payout alone: neither setting the balance nor the refused charge counts
    // as a performed transaction.
    EXPECT_EQ(rig.bank->performed, std::vector<std::string>{"60 gold AdGold Modals major"});
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 0) << "players with ads are not counted";

    // An academy upgrade's modification raises the next offer.
    Game::Core::Stats::StatModification half("upgrade", Game::Abstraction::ModificationType::Multiply, 0.5f);
    // Multiply adds its value as a share of the base: 60 x (1 + 0.5) = 90.
    rig.adGold->InjectAdGoldModification(&half);
    // The first of these two refusals falls on the store's turn, which opens nothing as there are
    // no gems. The second brings the new offer.
    rig.Refuse();
    rig.Refuse();
    EXPECT_EQ(rig.adGold->AdGoldValue(), 90u);
}

TEST(AdGoldTest, AnAcademyWithoutIncomeIsOfferedNothingAndTheFailureIsLogged) {
    AdGoldRig rig;
    rig.income->perFactor = 0;
    // Capturing has to start before the refusal, which logs its failure while the charge runs.
    Engine::Core::LogCapture log;
    // This is the first refusal of a fresh rig, so it is the offer's turn that stays silent here,
    // not the store's.
    EXPECT_TRUE(rig.Refuse().empty());
    EXPECT_EQ(log.Count("Ad Gold Modal Show Failed - the gold per minute is 0, Stacktrace: "), 1) << log.Dump();
    EXPECT_EQ(rig.adGold->AdGoldValue(), 0u);
}

TEST(AdGoldTest, AdFreePlayersGetTwoOffersUntilTheirClaimsCoolDownAnHourLater) {
    using Answers = AdGoldRig::Answers;
    AdGoldRig rig(true);
    for (int claim = 0; claim < 2; ++claim) {
        EXPECT_EQ(rig.Refuse(), Answers{"offer AdGold"});
        rig.ad->ShowAd();
        rig.Refuse();  // the store's turn
    }
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 2);
    EXPECT_EQ(rig.bank->performed.size(), 2u);
    // Two claims are the limit, so the offer is held back although its turn has come.
    EXPECT_TRUE(rig.Refuse().empty()) << "no third offer";
    // The turn has to stand at the offer again for the check after the cool-down.
    rig.Refuse();
    // An hour after the last offer opened the count falls by one a minute.
    rig.world.Frames(59, 60.0);
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 2);
    rig.world.Frames(1, 60.0);
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 1);
    EXPECT_EQ(rig.Refuse(), Answers{"offer AdGold"});
    // A new day clears it at once.
    rig.ad->ShowAd();
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 2);
    // The clock is not moved here, so the drop from 2 to 0 comes from the day's signal and not
    // from the cool-down.
    rig.days->newDay.Raise();
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 0);
}

TEST(AdGoldTest, TheRestoreKeepsAnAdFreePlayersCountOnTheSameDayOnly) {
    struct Case {
        const char* name;
        bool skipAds;
        const char* opened;
        int32_t count;
    };
    const Case cases[] = {
        {"ad-free, same day", true, "2026-05-04T09:00:00Z", 2},
        {"ad-free, a day earlier", true, "2026-05-03T23:00:00Z", 0},
        {"with ads: nothing restored", false, "2026-05-04T09:00:00Z", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdGoldRig rig(c.skipAds, std::string("{\"lastModalOpenedTime\":\"") + c.opened + "\",\"modalCount\":2}");
        // The same-day count is still 2 three hours after the opening, because the rig runs no
        // frame after the restore and the cool-down has had no chance to act.
        EXPECT_EQ(rig.adGold->ClaimGoldCount(), c.count);
        rig.adGold->SaveState();
        if (c.skipAds) {
            // Saving writes the restored opening time back unchanged, even when the count beside
            // it was cleared to 0.
            EXPECT_EQ(rig.save->records["AdGold"], std::string("{\"lastModalOpenedTime\":\"") + c.opened +
                                                       "\",\"modalCount\":" + std::to_string(c.count) + "}");
        }
    }
    // Restored at 09:00, the cool-down runs: by 10:00 the count has started to fall.
    AdGoldRig rig(true, "{\"lastModalOpenedTime\":\"2026-05-04T09:00:00Z\",\"modalCount\":2}");
    // The hour ended at 10:00 and the clock stands at noon, so no further wait is needed: two
    // frames of a minute bring the count from 2 to 0.
    rig.world.Frames(2, 60.0);
    EXPECT_EQ(rig.adGold->ClaimGoldCount(), 0);
}

}  // namespace
}  // namespace ServiceTests
