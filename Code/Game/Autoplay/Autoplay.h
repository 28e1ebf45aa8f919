#pragma once
// The headless player: once the game is initialised it buys what the academy's pacing plan
// expects a player to buy, and records what happens for the run's summary.
//
// The rule, checked at every frame: the next main room (the first locked one in rank order)
// as soon as the bank can pay for it; otherwise the cheapest purchase paid in gold that costs
// at most a tenth of that room's price (a side room's unlock is such a purchase), bought as
// soon as it can be paid (side-room unlocks, generation tracks and wander time included). After
// the last main room, the cheapest gold purchase. A teacher level, which costs no gold, is bought
// as soon as the bank holds both its prices. Every purchase is one of the stations' shared offers,
// bought as a menu's tap buys it, so it costs and saves as a player's.
//
// It decides nothing by chance; the run's randomness is the game's own (a fixed seed headless).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Autoplay/AutoplaySummary.h"
#include "Game/Autoplay/MessPlayer.h"
#include "Game/Station/StationOffers.h"

namespace Game::Autoplay {

using Station::OfferKind;
using Station::StationOffer;
using Station::StationOffers;

class Autoplay final : public Framework::Core::BaseComponent<> {
public:
    // How often the offers are looked at again while the bank waits for a price it knows.
    static constexpr uint64_t ReviewFrames = 60;

    template <class V>
    void Fields(V&) {}

    // Whether it buys (false: it only records).
    void SetPurchasing(bool on) { purchasing = on; }
    // The summary so far; game times are measured from the autoplay's creation.
    AutoplaySummary Summary() const;
    double GameSeconds() const;
    // Every purchase made, in order (station, kind, price, game second); for tests and logs.
    struct Purchase {
        std::string station;
        OfferKind kind;
        uint64_t price;
        double at;
    };
    const std::vector<Purchase>& Purchases() const { return purchases; }
    // The purchase the rule would make now, whether or not the bank can pay for it.
    std::optional<StationOffer> NextPurchase();

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override {
        subscriptions.Clear();
        messPlayer.Detach();
    }

private:
    void Decide();
    // A teacher level the bank holds both prices of, bought; whether one was.
    bool BuyTeacherLevel();
    void Record(const StationOffer& offer);
    void OnTransaction(const Abstraction::BankTransaction& transaction);
    void OnStudentFinished(Abstraction::Station::IStudentStation* station, Abstraction::Student::IStudent* student);
    StationTuition& TuitionEntry(const std::string& station);
    Abstraction::Station::IStudentStation* NextMainRoom() const;

    Abstraction::IBank* bank = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Abstraction::Station::IStudentStationManager* stations = nullptr;
    Abstraction::Student::IStudentManager* studentManager = nullptr;
    Abstraction::IResource* gold = nullptr;
    bool purchasing = true;

    double startTime = 0;
    uint64_t frames = 0;
    uint64_t studentFrames = 0;
    uint64_t peakStudents = 0;
    uint64_t spawned = 0, left = 0, graduated = 0;
    uint64_t goldEarned = 0, goldSpent = 0;
    std::vector<uint64_t> goldPerHour;
    double lastPurchaseAt = 0;
    double longestWait = 0, longestWaitEndsAt = 0;
    std::vector<Purchase> purchases;
    std::vector<StationTuition> tuition;
    std::unordered_map<std::string, size_t> tuitionIndex;
    std::vector<MainRoomProgress> mainRooms;

    // The gold the rule waits for, and when the offers were last looked at.
    uint64_t waitingFor = 0;
    uint64_t lastReview = 0;
    bool review = true;
    std::vector<StationOffer> offers;
    MessPlayer messPlayer;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Autoplay
