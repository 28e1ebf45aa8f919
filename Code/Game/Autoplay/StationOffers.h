#pragma once
// The purchases a station offers at this moment, with their prices, as the station menus would
// show them: the next seat (which unlocks a locked station), the next processing-time level of
// each unlocked seat's slot, and for classrooms the next class level and the booster, for exams
// the next experience bonus. Only purchases paid in one resource are listed (a teacher costs
// fragments beside its coins), and only those whose point requirement the bank meets, so that
// buying one the bank can pay for succeeds.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/Station/IStudentStation.h"

namespace Game::Autoplay {

enum class OfferKind { Seat, ProcessingTime, ClassLevel, Booster, ExperienceBonus };

std::string_view OfferKindName(OfferKind kind);

struct StationOffer {
    Abstraction::Station::IStudentStation* station = nullptr;
    OfferKind kind = OfferKind::Seat;
    // The seat whose slot a processing-time level is bought for.
    int32_t seat = 0;
    uint64_t price = 0;
    Abstraction::IResource* resource = nullptr;
};

class StationOffers {
public:
    StationOffers() = delete;
    // Appends what the station sells now. A locked station offers only its unlock (its first
    // seat).
    static void Collect(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                        std::vector<StationOffer>& out);
    // The station's first-seat purchase, when it is locked and the point gate is met. When only
    // the points are missing, the offer is filled in (its price known) and false returned.
    static bool UnlockOffer(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                            StationOffer& offer);
    // Buys it through the station state's own purchase; the state's answer.
    static bool Buy(const StationOffer& offer);
};

}  // namespace Game::Autoplay
