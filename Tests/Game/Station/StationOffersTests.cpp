// The one list of what a station sells, on the shipped academy: every offer it lists, bought,
// charges exactly the listed price(s) of the listed resource(s) and moves the level it names by
// one; short of money the purchase is refused and nothing changes; generation tracks open one
// after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Station/StationOffers.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/State/StudentStationStateBase.h"
#include "Support/TempFolder.h"

namespace {

using Game::Abstraction::IBank;
using Game::Abstraction::IResource;
using Game::Abstraction::Station::IStudentStation;
using Game::Station::OfferKind;
using Game::Station::StationOffer;
using Game::Station::StationOffers;
using Game::Station::State::StudentStationStateBase;

// Runs the shop's offers against a headless academy started on the shipped source data, with its
// own folder for each test. The tests ask StationOffers::Next what a station state sells, fund it
// with Credit, and compare bank balances and level counters before and after StationOffers::Buy.
// Listed gathers a state's current offers and LevelOf reads the counter an offer should move. An
// offer describes one moment: after a purchase it has to be asked for again, because level and
// price may have moved on.
class ShippedOffers : public ::testing::Test {
protected:
    // A constructor cannot use gtest's fatal assertions, so a failed start throws. That fails the
    // test before its body could use the service pointers, which are still null at that point.
    ShippedOffers() : academy(ACADEMY_SOURCE_DATA, dir.Path()) {
        Engine::Core::Log::SetConsoleEnabled(false);
        if (!academy.StartGame()) throw std::runtime_error("the game did not start");
        bank = &academy.Service<IBank>();
        stations = &academy.Service<Game::Abstraction::Station::IStudentStationManager>();
    }
    // A null resource or a zero amount is skipped, so callers can pass both prices of an offer
    // without checking which ones it has. The ASSERT leaves only this helper; the calling test
    // runs on after a failure.
    void Credit(IResource* resource, uint64_t amount) {
        if (!resource || amount == 0) return;
        ASSERT_TRUE(bank->TryPerformTransaction(Game::Abstraction::BankTransaction(
            resource, amount, Game::Abstraction::BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core,
            "test", true)));
    }
    // Main stations come first, then side stations. The vector is a copy of the pointers, and the
    // stations stay with the manager.
    std::vector<IStudentStation*> All() const {
        std::vector<IStudentStation*> all(stations->MainStations().begin(), stations->MainStations().end());
        all.insert(all.end(), stations->SideStations().begin(), stations->SideStations().end());
        return all;
    }
    // Every kind's offer the state sells now, seats' slots and tracks by index.
    static std::vector<StationOffer> Listed(StudentStationStateBase& state) {
        std::vector<StationOffer> out;
        StationOffer offer;
        // These kinds have one offer per state, so each is asked for with index 0.
        for (OfferKind kind : {OfferKind::Seat, OfferKind::ClassLevel, OfferKind::Booster, OfferKind::Teacher,
                               OfferKind::ExperienceBonus, OfferKind::WanderTime})
            if (StationOffers::Next(state, kind, 0, offer)) out.push_back(offer);
        // Ten is a probing bound, not a count of slots. Next answers false for an index the state
        // does not sell, so a state with three slots adds at most three time offers.
        for (int32_t i = 0; i < 10; ++i) {
            if (StationOffers::Next(state, OfferKind::ProcessingTime, i, offer)) out.push_back(offer);
            if (StationOffers::Next(state, OfferKind::Track, i, offer)) out.push_back(offer);
        }
        return out;
    }
    // The counter of the kind's level (seats for a seat purchase).
    static int32_t LevelOf(StudentStationStateBase& state, const StationOffer& offer) {
        // Null for any state that is not a classroom. The ClassLevel, Booster and Teacher cases
        // use it unchecked, so such an offer must come from the same classroom state that is
        // passed in here.
        auto* classroom = dynamic_cast<Game::Station::State::ClassroomState*>(&state);
        switch (offer.kind) {
            case OfferKind::Seat: return state.UnlockedSeats();
            case OfferKind::ProcessingTime: return state.GetProcessingTimeUpgradeLevel(offer.index);
            case OfferKind::ClassLevel: return classroom->Level();
            case OfferKind::Booster: return classroom->IsBoosterUnlocked() ? 1 : 0;
            case OfferKind::Teacher: return classroom->Teacher()->CurrentLevel();
            // Kinds without a counter here, such as tracks, give -1. The purchase test takes a
            // negative level as a sign to check only the prices.
            default: return -1;
        }
    }

    // Declared before the academy, which takes its path in the constructor: members are built in
    // this order and destroyed in reverse, so the folder outlives the game.
    TestSupport::TempFolder dir;
    Game::Autoplay::HeadlessAcademy academy;
    IBank* bank = nullptr;
    Game::Abstraction::Station::IStudentStationManager* stations = nullptr;
};

TEST_F(ShippedOffers, ABuyChargesTheListedPricesAndMovesTheListedLevel) {
    int bought = 0;
    std::vector<OfferKind> kinds;
    for (IStudentStation* station : All()) {
        auto* state = dynamic_cast<StudentStationStateBase*>(station->State());
        ASSERT_TRUE(state) << station->Name();
        // Two rounds: the second buys from levels the first opened (the second seat row, track 1).
        for (int round = 0; round < 2; ++round) {
            // Listed returns a snapshot, so buying inside the loop does not disturb the iteration.
            // What the purchases open is picked up by the next round.
            for (const StationOffer& offer : Listed(*state)) {
                SCOPED_TRACE(station->Name() + ": " + std::string(Game::Station::OfferKindName(offer.kind)) + " " +
                             std::to_string(offer.index) + " level " + std::to_string(offer.level));
                // Another purchase of this round may have moved the level on (a seat row's time
                // shares the seat's table): price what is on offer now.
                StationOffer now;
                if (!StationOffers::Next(*state, offer.kind, offer.index, now)) continue;
                // The listed prices are credited on top of the present balance, so the purchase is
                // affordable whatever earlier purchases left behind.
                Credit(now.resource, now.price);
                Credit(now.secondResource, now.secondPrice);
                // Points are a threshold to reach, so they are topped up only when the balance is
                // below it. With 30 points and a requirement of 40, the full 40 are added and the
                // balance becomes 70.
                if (now.pointRequirement > bank->GetResource(now.pointResource))
                    Credit(now.pointResource, now.pointRequirement);
                // Balances and level are read after every credit, so the purchase alone accounts
                // for the differences checked below.
                const uint64_t before = now.resource ? bank->GetResource(now.resource) : 0;
                const uint64_t secondBefore = now.secondResource ? bank->GetResource(now.secondResource) : 0;
                const int32_t level = LevelOf(*state, now);
                ASSERT_TRUE(StationOffers::CanAfford(*bank, now));
                ASSERT_TRUE(StationOffers::Buy(now));
                if (now.resource) {
                    EXPECT_EQ(bank->GetResource(now.resource), before - now.price);
                }
                if (now.secondResource && now.secondResource != now.resource) {
                    EXPECT_EQ(bank->GetResource(now.secondResource), secondBefore - now.secondPrice);
                }
                if (now.kind == OfferKind::Seat) {
                    // One seat purchase opens a whole row of SeatMultiplier seats, while the offer
                    // counts rows. With a multiplier of 2 and 4 seats open, the offer names level
                    // 4 / 2 + 1 = 3 and the seats go to 6. The lower bound of 1 keeps the division
                    // valid.
                    const int32_t multiplier = std::max(1, state->StationData()->SeatMultiplier());
                    EXPECT_EQ(now.level, level / multiplier + 1);
                    EXPECT_EQ(state->UnlockedSeats(), level + multiplier);
                } else if (level >= 0) {
                    EXPECT_EQ(LevelOf(*state, now), level + 1);
                }
                kinds.push_back(now.kind);
                ++bought;
            }
        }
    }
    // Without this check a kind that Next stopped listing would pass unnoticed, since the loop
    // above tests only what it is offered.
    for (OfferKind kind : {OfferKind::Seat, OfferKind::ProcessingTime, OfferKind::ClassLevel, OfferKind::Booster,
                           OfferKind::Teacher, OfferKind::ExperienceBonus, OfferKind::Track, OfferKind::WanderTime})
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), kind), kinds.end())
            << "no shipped station sold a " << Game::Station::OfferKindName(kind);
    EXPECT_GT(bought, 0);
}

TEST_F(ShippedOffers, ShortOfMoneyTheBankRefusesAndNothingChanges) {
    // Classroom 1's unlock costs more than the starting gold.
    IStudentStation* room = stations->MainStations().at(1);
    auto& state = dynamic_cast<StudentStationStateBase&>(*room->State());
    StationOffer offer;
    ASSERT_TRUE(StationOffers::Next(state, OfferKind::Seat, 0, offer));
    const uint64_t gold = bank->GetResource(offer.resource);
    // Precondition of the test: if the shipped data made the room affordable, the refusals below
    // would prove nothing.
    ASSERT_LT(gold, offer.price);
    EXPECT_FALSE(StationOffers::CanAfford(*bank, offer));
    // Buy is called in spite of CanAfford's answer, to show that it refuses by itself and does not
    // rely on the caller having asked.
    EXPECT_FALSE(StationOffers::Buy(offer));
    EXPECT_EQ(bank->GetResource(offer.resource), gold);
    EXPECT_EQ(state.UnlockedSeats(), 0);
}

TEST_F(ShippedOffers, ATrackIsSoldOnceTheTrackBeforeItHasALevel) {
    Game::Station::State::GenerationStationState* room = nullptr;
    // There is no break, so the last side station with at least three tracks is the one used.
    for (IStudentStation* s : stations->SideStations())
        if (auto* g = dynamic_cast<Game::Station::State::GenerationStationState*>(s->State()); g && g->Upgrades().size() >= 3)
            room = g;
    ASSERT_TRUE(room) << "a shipped generation room with three tracks";
    StationOffer offer;
    // The first track starts at its first level.
    ASSERT_TRUE(StationOffers::Next(*room, OfferKind::Track, 1, offer));
    EXPECT_EQ(offer.level, 1);
    // Track 2 stays closed while track 1 has not been bought, and the purchase below is the only
    // step between this refusal and the final success.
    EXPECT_FALSE(StationOffers::Next(*room, OfferKind::Track, 2, offer));
    EXPECT_FALSE(StationOffers::Next(*room, OfferKind::Track, 10, offer));
    // The two refused calls were handed the same offer object, so it is filled again before it is
    // bought.
    ASSERT_TRUE(StationOffers::Next(*room, OfferKind::Track, 1, offer));
    Credit(offer.resource, offer.price);
    if (offer.pointRequirement) Credit(offer.pointResource, offer.pointRequirement);
    ASSERT_TRUE(StationOffers::Buy(offer));
    EXPECT_TRUE(StationOffers::Next(*room, OfferKind::Track, 2, offer));
}

}  // namespace
