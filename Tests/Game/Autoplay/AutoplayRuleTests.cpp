// The autoplay's rule on the shipped academy, looked at without buying: save for the next main
// room and buy it once it is paid for; meanwhile only the cheapest purchase of at most a tenth
// of its price; after the last main room, the cheapest purchase whatever it costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "Engine/Core/Log.h"
#include "Support/TempFolder.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Autoplay/AutoplayRunner.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/StationOffers.h"
#include "ShippedAcademySupport.h"

namespace {

using Game::Abstraction::Station::IStudentStation;
using Game::Station::StationOffer;
using Game::Station::StationOffers;

// The cheapest gold offer of every open station and every side room, at most `cap`.
uint64_t Cheapest(Game::Autoplay::HeadlessAcademy& academy, uint64_t cap) {
    auto& stations = academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    std::vector<StationOffer> offers;
    for (IStudentStation* s : stations.MainStations())
        if (s->State()->IsUnlocked()) StationOffers::Collect(*s, bank, offers);
    for (IStudentStation* s : stations.SideStations()) StationOffers::Collect(*s, bank, offers);
    uint64_t best = std::numeric_limits<uint64_t>::max();
    for (const auto& o : offers)
        if (o.resource == academy.Gold() && o.price <= cap) best = std::min(best, o.price);
    return best;
}

// Steps until the runner has started its (not yet purchasing) autoplay.
bool StartRunner(Game::Autoplay::HeadlessAcademy& academy, Game::Autoplay::AutoplayRunner& runner) {
    return academy.StepUntil(
        [&] {
            runner.AfterFrame(academy.App());
            return runner.Started();
        },
        60 * 60);
}

TEST(AutoplayRule, SavesForTheNextMainRoomAndMeanwhileBuysOnlyTheCheapestTenth) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    Game::Autoplay::AutoplayRunner runner(std::nullopt, false);
    ASSERT_TRUE(StartRunner(academy, runner));
    auto& player = *runner.Player(academy.App());
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    const auto& main = academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations();
    StationOffer room;
    ASSERT_TRUE(StationOffers::UnlockOffer(*main[1], bank, room));
    ASSERT_GT(room.price, bank.GetResource(academy.Gold())) << "the starting gold pays for the first room";

    // With the starting gold: the cheapest purchase within a tenth of the first classroom.
    auto next = player.NextPurchase();
    ASSERT_TRUE(next);
    EXPECT_NE(next->station, main[1]);
    EXPECT_LE(next->price * 10, room.price);
    EXPECT_EQ(next->price, Cheapest(academy, room.price / 10));

    // Once the room is paid for, it comes first.
    academy.GiveGold(room.price);
    next = player.NextPurchase();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->station, main[1]);
    EXPECT_EQ(next->kind, Game::Station::OfferKind::Seat);
    EXPECT_EQ(next->price, room.price);

    // After the last main room, the cheapest purchase of all, whatever it costs.
    academy.GiveGold(1'000'000'000'000);
    for (IStudentStation* s : main) {
        if (!s->State()->IsUnlocked()) {
            ASSERT_TRUE(s->State()->TryUnlockSeat()) << s->Name();
        }
    }
    next = player.NextPurchase();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->price, Cheapest(academy, std::numeric_limits<uint64_t>::max()));

    // Buying: the next frame's step makes that purchase, through the station's own purchase.
    const uint64_t spent = player.Summary().goldSpent;
    player.SetPurchasing(true);
    // Within a review of the autoplay's.
    for (int i = 0; i < 120 && player.Purchases().empty(); ++i) academy.Step();
    ASSERT_FALSE(player.Purchases().empty());
    EXPECT_EQ(player.Purchases().front().price, next->price);
    EXPECT_EQ(player.Purchases().front().station, next->station->Name());
    const auto summary = player.Summary();
    EXPECT_EQ(summary.goldSpent - spent, next->price);
    ASSERT_EQ(summary.mainRooms.size(), main.size());
    EXPECT_TRUE(summary.mainRooms[0].unlockedAtStart);
    for (size_t i = 1; i < main.size(); ++i) EXPECT_TRUE(summary.mainRooms[i].unlockedAt) << main[i]->Name();
    ASSERT_TRUE(summary.firstPurchaseAt);
}

// A teacher level costs no gold: the autoplay buys one, before anything else, as soon as the bank
// holds both its prices, and not while it holds only one of them.
TEST(AutoplayRule, LevelsClassroom1sTeacherOnceTheBankHoldsItsCoinsAndFragments) {
    using Game::Abstraction::BankTransaction;
    using Game::Abstraction::BankTransactionType;
    using Game::Station::OfferKind;
    Engine::Core::Log::SetConsoleEnabled(false);
    auto classroom = [](Game::Autoplay::HeadlessAcademy& academy) {
        for (IStudentStation* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations())
            if (s->Name() == "Classroom 1") return dynamic_cast<Game::Station::State::ClassroomState*>(s->State());
        return static_cast<Game::Station::State::ClassroomState*>(nullptr);
    };
    auto credit = [](Game::Autoplay::HeadlessAcademy& academy, Game::Abstraction::IResource* resource, uint64_t amount) {
        ASSERT_TRUE(academy.Service<Game::Abstraction::IBank>().TryPerformTransaction(BankTransaction(
            resource, amount, BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core, "Test", false)));
    };

    // The save: every main room bought, then the first teacher level's coins and fragments.
    TestSupport::TempFolder dir;
    ShippedAcademy::MakeSaveWithEveryMainRoom(dir.Path());
    StationOffer first;
    {
        Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
        ASSERT_TRUE(academy.StartGame());
        auto* state = classroom(academy);
        ASSERT_NE(state, nullptr);
        ASSERT_TRUE(StationOffers::Next(*state, OfferKind::Teacher, 0, first));
        ASSERT_NE(first.secondResource, nullptr);
        credit(academy, first.resource, first.price);
        credit(academy, first.secondResource, first.secondPrice);
        // A later save date than the save's it started from.
        academy.App().Clock().Advance(60);
        ShippedAcademy::SaveNow(academy);
    }

    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    Game::Autoplay::AutoplayRunner runner(std::nullopt, false);
    ASSERT_TRUE(StartRunner(academy, runner));
    auto& player = *runner.Player(academy.App());
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    auto& state = *classroom(academy);
    ASSERT_NE(state.Teacher(), nullptr);
    const int32_t before = state.Teacher()->CurrentLevel();
    // This academy's own resources: the first's went with it.
    const uint64_t coins = first.price, fragments = first.secondPrice;
    ASSERT_TRUE(StationOffers::Next(state, OfferKind::Teacher, 0, first));
    ASSERT_EQ(first.price, coins);
    ASSERT_EQ(first.secondPrice, fragments);
    ASSERT_EQ(bank.GetResource(first.resource), first.price) << "the save keeps the coins";
    ASSERT_EQ(bank.GetResource(first.secondResource), first.secondPrice) << "the save keeps the fragments";
    auto teacherPurchases = [&] {
        return std::count_if(player.Purchases().begin(), player.Purchases().end(), [](const auto& p) {
            return p.station == "Classroom 1" && p.kind == OfferKind::Teacher;
        });
    };

    player.SetPurchasing(true);
    // Within a review of the autoplay's.
    for (int i = 0; i < 120 && player.Purchases().empty(); ++i) academy.Step();
    ASSERT_FALSE(player.Purchases().empty());
    EXPECT_EQ(player.Purchases().front().station, "Classroom 1");
    EXPECT_EQ(player.Purchases().front().kind, OfferKind::Teacher);
    EXPECT_EQ(state.Teacher()->CurrentLevel(), before + 1);
    EXPECT_EQ(bank.GetResource(first.resource), 0u);
    EXPECT_EQ(bank.GetResource(first.secondResource), 0u);

    // The next level with only one of its prices held is not bought; with both it is.
    StationOffer next;
    ASSERT_TRUE(StationOffers::Next(state, OfferKind::Teacher, 0, next));
    credit(academy, next.resource, next.price);
    for (int i = 0; i < 120; ++i) academy.Step();
    EXPECT_EQ(teacherPurchases(), 1);
    EXPECT_EQ(state.Teacher()->CurrentLevel(), before + 1);
    credit(academy, next.secondResource, next.secondPrice);
    for (int i = 0; i < 120 && teacherPurchases() == 1; ++i) academy.Step();
    EXPECT_EQ(teacherPurchases(), 2);
    EXPECT_EQ(state.Teacher()->CurrentLevel(), before + 2);
}

}  // namespace
