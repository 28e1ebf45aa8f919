// The construction site of a locked side room: shown while the room is locked, unlocked by its
// first seat purchase, hidden for good afterwards (also when the save unlocks it).
#include <gtest/gtest.h>

#include "Game/Station/SideRoomTestSupport.h"
#include "Game/Station/StationUnderConstruction.h"

namespace {

using Game::Station::StationUnderConstruction;
using Game::Station::StudentStationBase;
using SideRoomTests::SideRoomWorld;

// Drives a construction site together with its room: a bank balance and a call of TryUnlock go in,
// and the room's state, the site's visibility and the bank's log are read back. The handler on
// Initialized is connected before the station is initialized, because the announcement for a
// locked room comes out during that call and would be missed otherwise. The handler captures this,
// so a Site has to stay where it was built.
struct Site : SideRoomWorld {
    explicit Site(bool unlocked) : SideRoomWorld(unlocked) {
        site = Find<StationUnderConstruction>("Construction");
        station = Find<StudentStationBase>("Grooming");
        initialized = site->Initialized().Connect([this](auto* s) { announced.push_back(s); });
        station->Initialize(0, false);
        gold = Resource("Gold");
    }
    StationUnderConstruction* site = nullptr;
    StudentStationBase* station = nullptr;
    Game::Abstraction::IResource* gold = nullptr;
    std::vector<Game::Abstraction::Station::IStudentStationState*> announced;
    Engine::Core::Connection initialized;
};

TEST(StationUnderConstruction, ARoomUnlockedByDefaultHidesItsSiteAndAnnouncesNothing) {
    Site w(true);
    EXPECT_FALSE(w.site->IsShown());
    EXPECT_TRUE(w.announced.empty());
    w.site->TryUnlock();
    EXPECT_TRUE(w.bank->log.empty()) << "nothing to buy";
}

TEST(StationUnderConstruction, TheFirstSeatPurchaseUnlocksTheRoomAndHidesTheSite) {
    Site w(false);
    EXPECT_TRUE(w.site->IsShown());
    ASSERT_EQ(w.announced.size(), 1u);
    EXPECT_EQ(w.announced[0], w.station->State());

    // The first seat costs 30 gold, so 29 is one short and 30 is the exact amount that passes.
    w.bank->balances[w.gold] = 29;
    w.site->TryUnlock();
    EXPECT_FALSE(w.station->State()->IsUnlocked()) << "refused by the bank";
    EXPECT_TRUE(w.site->IsShown());

    w.bank->balances[w.gold] = 30;
    w.site->TryUnlock();
    EXPECT_TRUE(w.station->State()->IsUnlocked());
    EXPECT_EQ(w.station->State()->UnlockedSeats(), 1);
    EXPECT_FALSE(w.site->IsShown());
    // Two attempts on the locked room leave one entry: the bank logs the accepted purchase and not
    // the refusal.
    ASSERT_EQ(w.bank->log.size(), 1u);
    EXPECT_EQ(w.bank->log[0].Reason(), "Grooming Station_SeatUpgrade");
    EXPECT_EQ(w.bank->log[0].Value(), 30u);

    w.site->TryUnlock();
    EXPECT_EQ(w.bank->log.size(), 1u) << "an unlocked room buys nothing more here";
    w.station->StationState()->StateChanged().Raise();
    EXPECT_FALSE(w.site->IsShown()) << "never shown again";
}

TEST(StationUnderConstruction, ARoomUnlockedInTheSaveHidesItsSiteAtTheRestore) {
    Site w(false);
    ASSERT_TRUE(w.site->IsShown());
    w.save->records["Grooming Station"] = R"({"name": "Grooming Station", "hash": 0, "data": {"seats": 1}})";
    // The site is already shown when the record appears, so this restore has to hide it, without a
    // second announcement.
    w.station->StationState()->RestoreState();
    EXPECT_TRUE(w.station->State()->IsUnlocked());
    EXPECT_FALSE(w.site->IsShown());
    EXPECT_EQ(w.announced.size(), 1u);
}

}  // namespace
