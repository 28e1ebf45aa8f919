/*
 * Works out what a station can sell at this moment and carries out a chosen purchase. For each
 * kind, the current level is read from the station's state and the table is asked for the level
 * after it. Seats, processing times and class levels are left out while the bank lacks their
 * points, but the price itself is not checked, so a caller can wait for it. An offer is a
 * snapshot: buying passes only its kind and seat to the state, so offers should be collected again
 * after a purchase.
 */
#include "Game/Autoplay/StationOffers.h"

#include <algorithm>

#include "Game/Station/Progression/StationTransactions.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Autoplay {

using Station::Progression::StationTransactions;
using Station::State::ClassroomState;
using Station::State::ExamStationState;
using Station::State::StudentStationStateBase;

std::string_view OfferKindName(OfferKind kind) {
    switch (kind) {
        case OfferKind::Seat: return "seat";
        case OfferKind::ProcessingTime: return "processing time";
        case OfferKind::ClassLevel: return "class level";
        case OfferKind::Booster: return "booster";
        case OfferKind::ExperienceBonus: return "experience bonus";
    }
    // Reached only by a value outside the listed kinds.
    return "?";
}

namespace {

// Null when the station has no state or one of another type; callers treat both as nothing to
// sell.
StudentStationStateBase* StateOf(Abstraction::Station::IStudentStation& station) {
    return dynamic_cast<StudentStationStateBase*>(station.State());
}

// The next seat's offer; false when there is none, or when the bank misses its points (the offer
// is filled in then all the same).
bool NextSeat(Abstraction::Station::IStudentStation& station, StudentStationStateBase& state,
              Abstraction::IBank& bank, StationOffer& offer) {
    auto* data = state.StationData();
    auto* table = state.SeatUnlockTable();
    // A room with all its seats unlocked has no next offer.
    if (!data || !table || state.UnlockedSeats() >= data->MaxSeats()) return false;
    // At least 1, because it divides below.
    const int32_t multiplier = std::max(1, data->SeatMultiplier());
    Station::Progression::SeatUnlockLevel level;
    // One table level covers as many seats as the multiplier. With a multiplier of 4 and 8 seats
    // unlocked, 8 / 4 + 1 asks for level 3. With no seat unlocked it asks for level 1, which is
    // the room's unlock.
    if (!table->TryGetLevelData(state.UnlockedSeats() / multiplier + 1, level)) return false;
    offer = {&station, OfferKind::Seat, 0, level.cost, level.CostResource};
    return StationTransactions::HasPoints(bank, level.PointResource, level.pointRequirement);
}

void ProcessingTimes(Abstraction::Station::IStudentStation& station, StudentStationStateBase& state,
                     Abstraction::IBank& bank, std::vector<StationOffer>& out) {
    // The slots already offered. Seats that share a slot share its upgrade, so only the first seat
    // of each slot makes an offer: with slots 0, 0 and 1 for three seats, seats 0 and 2 do.
    // Without this the same upgrade would be listed several times.
    std::vector<int32_t> slots;
    // An exam sells one time shared by every seat, charged from the table at the seat's index:
    // seat 0 buys it from the first table.
    const int32_t seats = dynamic_cast<ExamStationState*>(&state) ? std::min(state.UnlockedSeats(), 1)
                                                                  : state.UnlockedSeats();
    for (int32_t seat = 0; seat < seats; ++seat) {
        const int32_t slot = state.SlotOf(seat);
        if (std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
        slots.push_back(slot);
        const auto* table = state.GetProcessingTimeUpgrade(seat);
        Station::Progression::ProcessingTimeLevel level;
        // A track at its last level, or without a table, is skipped alone; the other seats' tracks
        // are still looked at.
        if (!table || !table->TryGetUpgradeLevel(state.GetProcessingTimeUpgradeLevel(seat) + 1, level)) continue;
        if (!StationTransactions::HasPoints(bank, level.PointResource, level.pointRequirement)) continue;
        out.push_back({&station, OfferKind::ProcessingTime, seat, level.cost, level.CostResource});
    }
}

void Classroom(Abstraction::Station::IStudentStation& station, ClassroomState& state, Abstraction::IBank& bank,
               std::vector<StationOffer>& out) {
    const auto& upgrade = state.FullData()->ClassUpgrade();
    // The table warns about a level beyond its end, so the last level is not asked past.
    if (!state.IsMaxLevel() && state.Level() < upgrade.TotalLevel()) {
        Station::Progression::ClassLevel level;
        if (upgrade.TryGetLevelData(state.Level() + 1, state.Name(), level) &&
            StationTransactions::HasPoints(bank, upgrade.PointsResource(), level.majorLevelPointRequirement)) {
            // The price and its resource come from the transaction stored with the level, while
            // the point gate above is a separate condition.
            const auto& charge = level.purchaseTransaction;
            out.push_back({&station, OfferKind::ClassLevel, 0, charge.Value(), charge.Resource()});
        }
    }
    // Offered whatever the class level is, until it is unlocked; it has no point check here.
    if (const auto* booster = state.FullData()->StationBooster(); booster && !state.IsBoosterUnlocked())
        out.push_back({&station, OfferKind::Booster, 0, booster->Cost(), booster->CostResource()});
}

void Exam(Abstraction::Station::IStudentStation& station, ExamStationState& state, std::vector<StationOffer>& out) {
    // The bonus has no point check, so no bank is needed. Past the last level the table gives no
    // data and nothing is added.
    const auto& upgrade = state.FullData()->ExamUpgrade();
    Station::Progression::ExamLevel level;
    if (upgrade.TryGetUpgradeLevel(state.ExperienceBonusLevel() + 1, level))
        out.push_back({&station, OfferKind::ExperienceBonus, 0, level.upgradeCost, upgrade.CostResource()});
}

}  // namespace

// False has two meanings that the offer tells apart. If only the points are missing, the offer
// still holds the price and the station. In the other cases, such as a room that is already
// unlocked, it stays empty, because it is cleared first.
bool StationOffers::UnlockOffer(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                                StationOffer& offer) {
    offer = {};
    auto* state = StateOf(station);
    return state && state->Initialized() && !state->IsUnlocked() && NextSeat(station, *state, bank, offer);
}

// Adds to the list without clearing it, so one list can gather several stations; a caller that
// wants fresh offers empties it first.
void StationOffers::Collect(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                            std::vector<StationOffer>& out) {
    auto* state = StateOf(station);
    if (!state || !state->Initialized()) return;
    // For a locked station this same offer is the unlock, since the first seat opens the room.
    if (StationOffer seat; NextSeat(station, *state, bank, seat)) out.push_back(seat);
    // A locked station sells only its unlock.
    if (!state->IsUnlocked()) return;
    ProcessingTimes(station, *state, bank, out);
    // Classrooms and exams have upgrades of their own. A state of neither type sells only seats
    // and processing times.
    if (auto* classroom = dynamic_cast<ClassroomState*>(state))
        Classroom(station, *classroom, bank, out);
    else if (auto* exam = dynamic_cast<ExamStationState*>(state))
        Exam(station, *exam, out);
}

// The offer's price is not passed on; the state decides and charges. False covers an empty offer,
// a station whose state does not fit the kind, and a purchase the state refused.
bool StationOffers::Buy(const StationOffer& offer) {
    if (!offer.station) return false;
    auto* state = offer.station->State();
    if (!state) return false;
    switch (offer.kind) {
        case OfferKind::Seat: return state->TryUnlockSeat();
        case OfferKind::ProcessingTime: return state->TryUpgradeProcessingTime(offer.seat);
        case OfferKind::ClassLevel: {
            // The kind alone does not prove the state's type, so it is checked before the call and
            // a mismatch returns false.
            auto* classroom = dynamic_cast<ClassroomState*>(state);
            return classroom && classroom->TryLevelUp();
        }
        case OfferKind::Booster: {
            auto* classroom = dynamic_cast<ClassroomState*>(state);
            return classroom && classroom->TryAddBooster();
        }
        case OfferKind::ExperienceBonus: {
            auto* exam = dynamic_cast<ExamStationState*>(state);
            return exam && exam->TryUpgradeExperienceBonus(true);
        }
    }
    return false;
}

}  // namespace Game::Autoplay
