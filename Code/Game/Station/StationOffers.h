#pragma once
// What a station sells at this moment, with its price: the one list both the station menus and
// the autoplay read, so a row shows exactly what a tap on it charges. The kinds: the next seat
// (which unlocks a locked station), the next processing-time level of a seat's slot, and by
// kind of room the next class level, the booster and the next teacher level (coins and
// fragments at once), the exam's next experience bonus, each generation track's next level and
// the next wander-time level.
//
// Next() answers for one kind whatever the bank holds (a menu shows a point gate or a price);
// Collect() lists what can be bought now: every kind whose point gate the bank meets. Buy()
// goes through the station state's own purchase, as a menu's tap does.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/Station/IStudentStation.h"

namespace Game::Station {

namespace State {
class StudentStationStateBase;
}

enum class OfferKind { Seat, ProcessingTime, ClassLevel, Booster, Teacher, ExperienceBonus, Track, WanderTime };

std::string_view OfferKindName(OfferKind kind);

struct StationOffer {
    // Filled by Collect; Next() leaves it null (a menu knows the state only).
    Abstraction::Station::IStudentStation* station = nullptr;
    State::StudentStationStateBase* state = nullptr;
    OfferKind kind = OfferKind::Seat;
    // The seat whose slot a processing-time level is for, or the generation track; 0 otherwise.
    int32_t index = 0;
    // The level the purchase buys (seat-unlock level, time level, class level, teacher level,
    // experience level, track level, wander level); 1 for a booster.
    int32_t level = 0;
    uint64_t price = 0;
    Abstraction::IResource* resource = nullptr;
    // Charged together with the price: the teacher's fragments. Null otherwise.
    uint64_t secondPrice = 0;
    Abstraction::IResource* secondResource = nullptr;
    // Points the bank must hold (not spent); 0 for none.
    uint64_t pointRequirement = 0;
    Abstraction::IResource* pointResource = nullptr;
    // Buying it reaches the kind's last level (the booster always).
    bool lastLevel = false;
};

class StationOffers {
public:
    StationOffers() = delete;

    // The offer of one kind the state sells now, whatever the bank holds; false when there is
    // none (at the last level, a kind the room does not have, an index outside its seats or
    // tracks, a track whose previous track has no level yet).
    static bool Next(State::StudentStationStateBase& state, OfferKind kind, int32_t index, StationOffer& offer);
    // A given seat-unlock level of the state's table (a processing menu prices locked seats beyond
    // the next one this way); false when the table has no such level.
    static bool SeatUnlockLevel(State::StudentStationStateBase& state, int32_t level, StationOffer& offer);
    // Whether the bank holds the offer's point requirement.
    static bool HasPoints(Abstraction::IBank& bank, const StationOffer& offer);
    // Whether the bank holds the offer's price(s) and points.
    static bool CanAfford(Abstraction::IBank& bank, const StationOffer& offer);

    // Appends what the station sells now whose point gate the bank meets. A locked station
    // offers only its unlock (its first seat).
    static void Collect(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                        std::vector<StationOffer>& out);
    // The station's first-seat purchase, when it is locked and the point gate is met. When only
    // the points are missing, the offer is filled in (its price known) and false returned.
    static bool UnlockOffer(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                            StationOffer& offer);
    // Buys it through the station state's own purchase; the state's answer.
    static bool Buy(const StationOffer& offer);
};

}  // namespace Game::Station
