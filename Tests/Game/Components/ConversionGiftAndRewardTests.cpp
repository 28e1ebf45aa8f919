// Resource conversion (single refusals, refused batches measured against the running balance,
// the buy, a price past 2^64 - 1), the seasonal gift and the pre-registration reward.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Game/Components/PreRegistration.h"
#include "Game/Components/ResourceConvertor.h"
#include "Game/Components/RuruzuGiftManager.h"
#include "Game/Core/Data/ResourceValue.h"
#include "Game/Support/FakeRewardValue.h"
#include "Game/Components/ServicesTestSupport.h"

namespace ServiceTests {
namespace {

using Game::Components::PreRegistration;
using Game::Components::ResourceConversionItem;
using Game::Components::ResourceConvertor;
using Pairs = std::vector<std::pair<std::string, uint64_t>>;

// The converter with biscuits at 3 gems, coins at 2 and ball fragments at 5 (gold and gems
// have no item).
struct ConversionRig {
    // Declared before the world and so destroyed after it, because the convertor in the world is
    // given pointers to these resources.
    ServiceAssets resources;
    World world;
    BankService* bank = nullptr;
    ResourceConvertor* convertor = nullptr;
    // The text passed with each start of an offer: the reason of the refused charge, or
    // "MiniGames" in the test that charges with that source.
    std::vector<std::string> started;
    // True for an offer that was bought, false for one that was dismissed.
    std::vector<bool> ended;
    // Declared last, so the connections go before the lists that their handlers append to.
    Engine::Core::Connections connections;

    // The price is a parameter so that one test can push the total past 64 bits.
    explicit ConversionRig(uint32_t biscuitCost = 3) {
        world.Build([&](Engine::Core::Scene& s) {
            bank = &world.Add<BankService>(s, "Bank");
            convertor = &world.Add<ResourceConvertor>(s, "ResourceConvertor");
            SetField(*convertor, "gemResource", resources.gems);
            SetField(*convertor, "conversionItems",
                     std::vector<ResourceConversionItem>{
                         {resources.biscuits, biscuitCost}, {resources.coins, 2}, {resources.ball, 5}});
        });
        connections += convertor->ConversionStarted().Connect([this](const std::string& s) { started.push_back(s); });
        connections += convertor->ConversionEnded().Connect([this](bool success) { ended.push_back(success); });
    }
    // Turns the open offer into names and amounts in the convertor's own order, so a test can
    // compare it whole. It is empty when nothing is on offer.
    Pairs Offer() const {
        Pairs out;
        for (const auto& [resource, amount] : convertor->ResourcesToConvert())
            out.emplace_back(resource->Identifier().Id(), amount);
        return out;
    }
    // Only builds a transaction. Nothing is charged until it is handed to the bank, unlike the
    // Charge of the bank service, which performs one at once.
    BankTransaction Charge(ResourceData* r, uint64_t value, const char* reason) const {
        return BankTransaction(r, value, BankTransactionType::Charge, TransactionSource::Core, reason, false);
    }
};

// Follows one offer from the refusal through a failed buy to a successful one, then dismisses a
// second offer. The steps build on each other: the later checks count events and payments since
// the start of the test.
TEST(ResourceConversionTest, ARefusedChargeOffersTheShortfallAndTheBuyMakesItUp) {
    ConversionRig rig;
    rig.bank->Set(rig.resources.biscuits, 20);
    // With 20 biscuits a charge of 120 lacks 100, and at 3 gems each the offer costs 300.
    EXPECT_FALSE(rig.bank->Charge(rig.resources.biscuits, 120, TransactionSource::MiniGames));
    EXPECT_EQ(rig.started, std::vector<std::string>{"MiniGames"});
    EXPECT_EQ(rig.Offer(), (Pairs{{"biscuits", 100}}));
    EXPECT_EQ(rig.convertor->ConversionCost(), 300u);
    EXPECT_EQ(rig.convertor->ConversionCostResource(), rig.resources.gems);

    // Short of gems: the refused gem charge leaves the offer open and starts no other.
    rig.bank->Set(rig.resources.gems, 299);
    // One gem short of the price. The convertor's own gem charge is refused by the same bank whose
    // refusals start offers, so this shows that it does not set off a new offer or replace the
    // open one.
    rig.convertor->PerformResourceConversion();
    EXPECT_EQ(rig.started.size(), 1u);
    // A buy that fails is not an end: the player can still find the gems and try again, as happens
    // below.
    EXPECT_TRUE(rig.ended.empty());
    EXPECT_EQ(rig.Offer(), (Pairs{{"biscuits", 100}}));
    // Another refusal while it is open is ignored.
    EXPECT_FALSE(rig.bank->Charge(rig.resources.coins, 10));
    EXPECT_EQ(rig.Offer(), (Pairs{{"biscuits", 100}}));

    rig.bank->Set(rig.resources.gems, 350);
    rig.convertor->PerformResourceConversion();
    // The gems are charged before the biscuits are credited. These strings carry no sign, so the
    // balance checked next is what shows that the second one is a credit.
    EXPECT_EQ(rig.bank->performed, (std::vector<std::string>{"300 gems ResourceConversion Modals major",
                                                              "100 biscuits ResourceConversion Modals major"}));
    // The 20 biscuits held plus the 100 bought. The refused charge of 120 is not repeated by the
    // convertor, otherwise 0 would be left.
    EXPECT_EQ(rig.bank->Get(rig.resources.biscuits), 120u);
    EXPECT_EQ(rig.ended, std::vector<bool>{true});
    EXPECT_TRUE(rig.Offer().empty());
    EXPECT_EQ(rig.convertor->ConversionCost(), 0u);

    // A dismissed offer ends without success; nothing is charged.
    EXPECT_FALSE(rig.bank->Charge(rig.resources.coins, 7));
    rig.convertor->EndConversion();
    EXPECT_EQ(rig.ended, (std::vector<bool>{true, false}));
    // Still the two transactions of the earlier buy.
    EXPECT_EQ(rig.bank->performed.size(), 2u);
    rig.convertor->PerformResourceConversion();  // nothing open
    EXPECT_EQ(rig.bank->performed.size(), 2u);
}

// Both charges are refused by the bank, yet neither starts an offer, since the convertor has no
// price for these resources. That covers gems too, the currency it is paid in.
TEST(ResourceConversionTest, ResourcesWithoutAnItemAreNotOffered) {
    ConversionRig rig;
    EXPECT_FALSE(rig.bank->Charge(rig.resources.gold, 50));
    EXPECT_FALSE(rig.bank->Charge(rig.resources.gems, 50));
    EXPECT_TRUE(rig.started.empty());
    EXPECT_FALSE(rig.convertor->IsConversionStarted());
}

// A refused batch lacks what its failing charges miss, each resource's charges taken from its
// balance in turn: a teacher upgrade short of coins and fragments, and two charges of one
// resource that fail together.
TEST(ResourceConversionTest, ARefusedBatchOffersWhatItsFailingChargesLackPerResource) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, uint64_t>> balances;
        std::vector<std::tuple<const char*, uint64_t, const char*>> batch;
        Pairs offer;
        uint64_t cost;
        // The reason of the last failing charge, or null when no offer is expected.
        const char* reason;
    };
    // In the first case the gold charge is covered and plays no part. Coins lack 50 - 20 = 30 and
    // fragments 10 - 4 = 6, so the price is 60 + 30 = 90 gems. In the second, 20 biscuits cover
    // neither charge, so both fail and together lack 30 + 40 - 20 = 50, at a price of 150.
    const Case cases[] = {
        {"a teacher upgrade short of coins and fragments",
         {{"Coins", 20}, {"Ball", 4}, {"Gold", 1000}},
         {{"Gold", 500, "Gold"}, {"Coins", 50, "TeacherUpgrade"}, {"Ball", 10, "TeacherUpgradeFragments"}},
         {{"coins", 30}, {"ball", 6}},
         30 * 2 + 6 * 5,
         "TeacherUpgradeFragments"},
        {"two failing charges of one resource", {{"Biscuits", 20}}, {{"Biscuits", 30, "a"}, {"Biscuits", 40, "b"}},
         {{"biscuits", 50}}, 150, "b"},
        // Only the failing charge is measured, against the whole balance, which covers it.
        {"the second of two charges fails", {{"Biscuits", 50}}, {{"Biscuits", 30, "a"}, {"Biscuits", 40, "b"}}, {}, 0,
         nullptr},
        {"short of gold only: nothing to convert", {{"Coins", 100}}, {{"Coins", 50, "a"}, {"Gold", 10, "g"}}, {}, 0,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, because an offer left open by one case would make the convertor
        // ignore the refusal in the next.
        ConversionRig rig;
        for (const auto& [name, value] : c.balances) rig.bank->Set(rig.resources.Get(name), value);
        std::vector<BankTransaction> batch;
        for (const auto& [name, value, reason] : c.batch) batch.push_back(rig.Charge(rig.resources.Get(name), value, reason));
        // Passes the whole batch to the bank inside the service, so the convertor hears of one
        // refused batch and not of single charges.
        EXPECT_FALSE(rig.bank->bank.TryPerformTransaction(std::span<const BankTransaction>(batch)));
        EXPECT_EQ(rig.Offer(), c.offer);
        EXPECT_EQ(rig.convertor->ConversionCost(), c.cost);
        EXPECT_EQ(rig.started, c.reason ? std::vector<std::string>{c.reason} : std::vector<std::string>{});
        // Without an offer there is nothing to buy, and the rest of the loop would not apply.
        if (!c.reason) continue;
        // Made up, the batch passes.
        rig.bank->Set(rig.resources.gems, c.cost);
        rig.convertor->PerformResourceConversion();
        EXPECT_TRUE(rig.bank->bank.ValidateTransaction(std::span<const BankTransaction>(batch)));
    }
}

TEST(ResourceConversionTest, APricePastTheLargestAmountStaysThereAndIsRefused) {
    // The price is (2^32 - 1) x 2^40, which does not fit in 64 bits. Wrapped round it would be
    // 2^64 - 2^40, an amount that the gems set below could pay, so the test would then see a sale.
    ConversionRig rig(std::numeric_limits<uint32_t>::max());
    EXPECT_FALSE(rig.bank->Charge(rig.resources.biscuits, uint64_t{1} << 40));
    EXPECT_EQ(rig.convertor->ConversionCost(), std::numeric_limits<uint64_t>::max());
    // The largest balance that is still short of the capped price, by one gem.
    rig.bank->Set(rig.resources.gems, std::numeric_limits<uint64_t>::max() - 1);
    rig.convertor->PerformResourceConversion();
    EXPECT_TRUE(rig.convertor->IsConversionStarted());
    EXPECT_TRUE(rig.bank->performed.empty());
}

// The seasonal gift, valued when loaded: gold at 40 a minute of income.
struct GiftRig {
    ServiceAssets resources;
    World world;
    BankService* bank = nullptr;
    Game::Components::RuruzuGiftManager* gift = nullptr;
    // Counts StateChanged. Only a gift that is accepted or claimed should move it.
    int changes = 0;
    Engine::Core::Connection changed;
    GiftRig() {
        world.Build([&](Engine::Core::Scene& s) {
            bank = &world.Add<BankService>(s, "Bank");
            // The factor by which the gift's amounts grow in this test: 5 gold become 200 and 2
            // gems become 80.
            world.Add<GameTestSupport::FakeRewardValue>(s, "RewardValue").perFactor = 40;
            gift = &world.Add<Game::Components::RuruzuGiftManager>(s, "Gift");
        });
        changed = gift->StateChanged().Connect([this] { ++changes; });
    }
};

TEST(SeasonalGiftTest, AGiftIsValuedWhenLoadedAndPaidOnceWhenClaimed) {
    GiftRig rig;
    // This claim and the empty load after it must both go unnoticed; the count of 0 below covers
    // the two together.
    rig.gift->ClaimGift();  // nothing pending
    rig.gift->LoadGift({});
    EXPECT_FALSE(rig.gift->GiftAvailable());
    EXPECT_EQ(rig.changes, 0);

    Game::Core::Data::ResourceValue gold(rig.resources.gold, 5), gems(rig.resources.gems, 2);
    rig.gift->LoadGift({&gold, &gems});
    EXPECT_TRUE(rig.gift->GiftAvailable());
    // Stops the test if the gift is not there, since the next line reads its first entry.
    ASSERT_EQ(rig.gift->CurrentResources().size(), 2u);
    EXPECT_EQ(rig.gift->CurrentResources()[0]->Value(), 200u);
    Game::Core::Data::ResourceValue more(rig.resources.gold, 50);
    // Had this replaced the pending gift, the value would be 50 x 40 = 2000. It stays at 200, and
    // the ignored load raises no change.
    rig.gift->LoadGift({&more});  // one gift at a time
    EXPECT_EQ(rig.gift->CurrentResources()[0]->Value(), 200u);
    EXPECT_EQ(rig.changes, 1);

    rig.gift->ClaimGift();
    EXPECT_EQ(rig.bank->performed, (std::vector<std::string>{"200 gold RuruzuGift Modals major",
                                                              "80 gems RuruzuGift Modals major"}));
    EXPECT_FALSE(rig.gift->GiftAvailable());
    EXPECT_TRUE(rig.gift->CurrentResources().empty());
    // One change for the gift that was accepted and one for its claim.
    EXPECT_EQ(rig.changes, 2);
    rig.gift->ClaimGift();
    // The first claim emptied the gift, so a second one pays nothing more.
    EXPECT_EQ(rig.bank->performed.size(), 2u);
}

// Offered at the restore until delivered (the shipped game's test delivers it).
struct PreRegistrationRig {
    ServiceAssets resources;
    World world;
    BankService* bank = nullptr;
    GameTestSupport::FakeSaveGame* save = nullptr;
    PreRegistration* reward = nullptr;
    int opened = 0;
    Engine::Core::Connection open;
    explicit PreRegistrationRig(const char* record) {
        world.Build([&](Engine::Core::Scene& s) {
            bank = &world.Add<BankService>(s, "Bank");
            save = &world.Add<GameTestSupport::FakeSaveGame>(s, "Save");
            reward = &world.Add<PreRegistration>(s, "PreRegistration");
        });
        // A null record stands for a save that has no entry, which is not the same as one that
        // says "false". It has to be in place before the restore below reads it.
        if (record) save->records["PreRegistration"] = record;
        // Connected before the restore, because the restore is what raises the offer; a later
        // connection would miss it.
        open = reward->OpenUI().Connect([this] { ++opened; });
        reward->RestoreState();
    }
};

TEST(PreRegistrationTest, TheRewardIsOfferedAtEveryStartUntilDeliveredAndDeliveredOnce) {
    struct Case {
        const char* name;
        const char* record;
        int opened;
    };
    const Case cases[] = {{"no record", nullptr, 1}, {"not delivered", "false", 1}, {"delivered", "true", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each rig acts as one start of the game: it is built, given its record and restored once.
        // A missing record counts as not delivered, so the first two cases open the offer and the
        // third does not.
        PreRegistrationRig rig(c.record);
        EXPECT_EQ(rig.opened, c.opened);
    }
}

}  // namespace
}  // namespace ServiceTests
