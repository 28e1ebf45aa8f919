/*
 * Turns a station state's upgrade tables into offers and sends a chosen offer back to the state as
 * a purchase. One helper per kind works out the next level from the state's current one, looks it
 * up, and fills the offer only when that level exists. Next picks the helper by kind and casts the
 * state to the room type it needs; Collect runs the helpers for one station and keeps the offers
 * whose points the bank holds. Nothing is charged while offers are built: Buy calls the state's
 * own purchase method.
 */
#include "Game/Station/StationOffers.h"

#include <algorithm>

#include "Game/Station/Progression/StationTransactions.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station {

using Progression::StationTransactions;
using State::AdvancedGenerationStationState;
using State::ClassroomState;
using State::ExamStationState;
using State::GenerationStationState;
using State::StudentStationStateBase;

// The switch has no default, so a compiler that checks enumerations can point out a kind without a
// name; the "?" after it answers for values outside the enumeration.
std::string_view OfferKindName(OfferKind kind) {
    switch (kind) {
        case OfferKind::Seat: return "seat";
        case OfferKind::ProcessingTime: return "processing time";
        case OfferKind::ClassLevel: return "class level";
        case OfferKind::Booster: return "booster";
        case OfferKind::Teacher: return "teacher level";
        case OfferKind::ExperienceBonus: return "experience bonus";
        case OfferKind::Track: return "generation track";
        case OfferKind::WanderTime: return "wander time";
    }
    return "?";
}

namespace {

// Starts from a fresh offer, so the station, point gate, second price and lastLevel are at their
// defaults until the caller sets them.
StationOffer Priced(StudentStationStateBase& state, OfferKind kind, int32_t index, int32_t level, uint64_t price,
                    Abstraction::IResource* resource) {
    StationOffer offer;
    offer.state = &state;
    offer.kind = kind;
    offer.index = index;
    offer.level = level;
    offer.price = price;
    offer.resource = resource;
    return offer;
}

// Has to run after Priced, whose result replaces the whole offer and would wipe a gate set
// earlier.
void Gate(StationOffer& offer, uint64_t requirement, Abstraction::IResource* points) {
    offer.pointRequirement = requirement;
    offer.pointResource = points;
}

// The offer is written only once the level is found, so a failed lookup leaves it as it was.
// lastLevel is not set here, because a level asked for by number says nothing about the seats
// already unlocked; NextSeat sets it.
bool SeatAt(StudentStationStateBase& state, int32_t level, StationOffer& offer) {
    auto* table = state.SeatUnlockTable();
    Progression::SeatUnlockLevel data;
    if (!table || !table->TryGetLevelData(level, data)) return false;
    offer = Priced(state, OfferKind::Seat, 0, level, data.cost, data.CostResource);
    Gate(offer, data.pointRequirement, data.PointResource);
    return true;
}

// The seat-unlock level a purchase buys is counted in seat rows: a room of three seats a row sells
// its seats three at a time.
bool NextSeat(StudentStationStateBase& state, StationOffer& offer) {
    auto* data = state.StationData();
    if (!data || state.UnlockedSeats() >= data->MaxSeats()) return false;
    // The lower bound of 1 keeps a multiplier of 0 from dividing by zero below. With 3 seats a row
    // and 6 unlocked, the level asked for is 6 / 3 + 1 = 3.
    const int32_t multiplier = std::max(1, data->SeatMultiplier());
    if (!SeatAt(state, state.UnlockedSeats() / multiplier + 1, offer)) return false;
    // With 6 seats unlocked, 3 a row and 9 at most, 6 + 3 reaches 9 and this is the last row.
    offer.lastLevel = state.UnlockedSeats() + multiplier >= data->MaxSeats();
    return true;
}

// The seat is checked against every seat the state has, not just the unlocked ones, so a menu can
// price the time of a locked seat; Collect keeps to unlocked seats itself.
bool NextTime(StudentStationStateBase& state, int32_t seat, StationOffer& offer) {
    if (seat < 0 || seat >= state.SeatCount()) return false;
    // An exam sells one time shared by every seat, bought through seat 0 (its purchase charges the
    // table at the seat's index, and the shipped exams have one table).
    if (seat != 0 && dynamic_cast<ExamStationState*>(&state)) return false;
    const auto* table = state.GetProcessingTimeUpgrade(seat);
    const int32_t level = state.GetProcessingTimeUpgradeLevel(seat) + 1;
    Progression::ProcessingTimeLevel data;
    if (!table || !table->TryGetUpgradeLevel(level, data)) return false;
    offer = Priced(state, OfferKind::ProcessingTime, seat, level, data.cost, data.CostResource);
    Gate(offer, data.pointRequirement, data.PointResource);
    offer.lastLevel = level >= table->GetMaxUpgradeLevel();
    return true;
}

// The price comes from the level's purchase transaction, while the resource of the point gate
// belongs to the upgrade table as a whole.
bool NextClassLevel(ClassroomState& state, StationOffer& offer) {
    const auto& upgrade = state.FullData()->ClassUpgrade();
    // The table warns about a level beyond its end, so the last level is not asked past.
    if (state.IsMaxLevel() || state.Level() >= upgrade.TotalLevel()) return false;
    Progression::ClassLevel level;
    if (!upgrade.TryGetLevelData(state.Level() + 1, state.Name(), level)) return false;
    const auto& charge = level.purchaseTransaction;
    offer = Priced(state, OfferKind::ClassLevel, 0, state.Level() + 1, charge.Value(), charge.Resource());
    Gate(offer, level.majorLevelPointRequirement, upgrade.PointsResource());
    offer.lastLevel = state.Level() + 1 >= upgrade.TotalLevel();
    return true;
}

// A booster is bought once: it has the single level 1, no point gate, and no offer after it is
// unlocked.
bool NextBooster(ClassroomState& state, StationOffer& offer) {
    const auto* booster = state.FullData()->StationBooster();
    if (!booster || state.IsBoosterUnlocked()) return false;
    offer = Priced(state, OfferKind::Booster, 0, 1, booster->Cost(), booster->CostResource());
    offer.lastLevel = true;
    return true;
}

bool NextTeacher(ClassroomState& state, StationOffer& offer) {
    const auto* teacher = state.Teacher();
    const auto* tpl = state.FullData()->TeacherTemplate();
    // The maximum is tested before GetCost is asked, so no cost is looked up for a level past the
    // teacher's last.
    if (!teacher || !tpl || teacher->IsMaxLevel()) return false;
    const int32_t level = teacher->CurrentLevel() + 1;
    const auto [coins, fragments] = tpl->GetCost(level);
    offer = Priced(state, OfferKind::Teacher, 0, level, coins, tpl->CostResource());
    // The fragments go in as a second price, which CanAfford tests beside the coins.
    offer.secondPrice = fragments;
    offer.secondResource = tpl->FragmentResource();
    offer.lastLevel = level >= teacher->MaxLevel();
    return true;
}

// The table's refusal of the level after the current one is what ends the offers. No gate is set,
// so the requirement stays 0.
bool NextExperience(ExamStationState& state, StationOffer& offer) {
    const auto& upgrade = state.FullData()->ExamUpgrade();
    const int32_t level = state.ExperienceBonusLevel() + 1;
    Progression::ExamLevel data;
    if (!upgrade.TryGetUpgradeLevel(level, data)) return false;
    offer = Priced(state, OfferKind::ExperienceBonus, 0, level, data.upgradeCost, upgrade.CostResource());
    offer.lastLevel = level >= upgrade.GetMaxUpgradeLevel();
    return true;
}

// A track is sold once the track before it has a level: the menu's button is locked till then.
template <class S>
bool NextTrack(S& state, int32_t index, StationOffer& offer) {
    // A null track covers an index the state does not have, and the maximum is ruled out before
    // NextUpgrade is read below.
    const auto* track = state.Upgrade(index);
    if (!track || track->IsMax()) return false;
    // Track 0 has none before it and skips this test. Track 1 gives no offer while track 0 is at
    // level 0, and can give one from level 1 on.
    if (index > 0 && state.Upgrade(index - 1)->CurrentLevel() == 0) return false;
    const auto& next = track->NextUpgrade();
    offer = Priced(state, OfferKind::Track, index, track->CurrentLevel() + 1, next.upgradeCost, track->CostResource());
    Gate(offer, next.pointCost, track->PointResource());
    offer.lastLevel = track->CurrentLevel() + 1 >= track->LevelCount();
    return true;
}

// The level belongs to the whole room, not to a seat or track, so the index stays 0.
bool NextWanderTime(AdvancedGenerationStationState& state, StationOffer& offer) {
    const auto& table = state.FullData()->QueueProcessingTimeUpgrade();
    const int32_t level = state.WanderProcessingLevel() + 1;
    Progression::ProcessingTimeLevel data;
    if (!table.TryGetUpgradeLevel(level, data)) return false;
    offer = Priced(state, OfferKind::WanderTime, 0, level, data.cost, data.CostResource);
    Gate(offer, data.pointRequirement, data.PointResource);
    offer.lastLevel = level >= table.GetMaxUpgradeLevel();
    return true;
}

// Rooms of other types count 0 tracks, which makes the track loop in Collect do nothing for them.
int32_t TrackCount(StudentStationStateBase& state) {
    if (auto* g = dynamic_cast<GenerationStationState*>(&state)) return static_cast<int32_t>(g->Upgrades().size());
    if (auto* a = dynamic_cast<AdvancedGenerationStationState*>(&state))
        return static_cast<int32_t>(a->Upgrades().size());
    return 0;
}

// The cast gives null both for a station without a state and for a state of another type, so
// callers need one test for the two cases.
StudentStationStateBase* StateOf(Abstraction::Station::IStudentStation& station) {
    return dynamic_cast<StudentStationStateBase*>(station.State());
}

}  // namespace

bool StationOffers::Next(StudentStationStateBase& state, OfferKind kind, int32_t index, StationOffer& offer) {
    // Reset first: the helpers write only on success, so a false answer always leaves an empty
    // offer and never the previous one.
    offer = {};
    if (!state.Initialized()) return false;
    switch (kind) {
        case OfferKind::Seat: return NextSeat(state, offer);
        case OfferKind::ProcessingTime: return NextTime(state, index, offer);
        case OfferKind::ClassLevel: {
            auto* c = dynamic_cast<ClassroomState*>(&state);
            return c && NextClassLevel(*c, offer);
        }
        case OfferKind::Booster: {
            auto* c = dynamic_cast<ClassroomState*>(&state);
            return c && NextBooster(*c, offer);
        }
        case OfferKind::Teacher: {
            auto* c = dynamic_cast<ClassroomState*>(&state);
            return c && NextTeacher(*c, offer);
        }
        case OfferKind::ExperienceBonus: {
            auto* e = dynamic_cast<ExamStationState*>(&state);
            return e && NextExperience(*e, offer);
        }
        case OfferKind::Track:
            if (auto* g = dynamic_cast<GenerationStationState*>(&state)) return NextTrack(*g, index, offer);
            if (auto* a = dynamic_cast<AdvancedGenerationStationState*>(&state)) return NextTrack(*a, index, offer);
            return false;
        case OfferKind::WanderTime: {
            auto* a = dynamic_cast<AdvancedGenerationStationState*>(&state);
            return a && NextWanderTime(*a, offer);
        }
    }
    return false;
}

// Levels are not compared with the seats already unlocked, and lastLevel stays false whichever
// level is asked for.
bool StationOffers::SeatUnlockLevel(StudentStationStateBase& state, int32_t level, StationOffer& offer) {
    offer = {};
    return state.Initialized() && SeatAt(state, level, offer);
}

bool StationOffers::HasPoints(Abstraction::IBank& bank, const StationOffer& offer) {
    return StationTransactions::HasPoints(bank, offer.pointResource, offer.pointRequirement);
}

bool StationOffers::CanAfford(Abstraction::IBank& bank, const StationOffer& offer) {
    // A price of 0 is met even without a resource, which lets offers with no second price pass; a
    // price above 0 with no resource is never met.
    auto holds = [&](Abstraction::IResource* r, uint64_t price) { return price == 0 || (r && bank.GetResource(r) >= price); };
    return HasPoints(bank, offer) && holds(offer.resource, offer.price) && holds(offer.secondResource, offer.secondPrice);
}

bool StationOffers::UnlockOffer(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                                StationOffer& offer) {
    offer = {};
    auto* state = StateOf(station);
    // NextSeat fills the offer before the points are tested, which is why a false caused by points
    // alone still leaves a price to show.
    if (!state || !state->Initialized() || state->IsUnlocked() || !NextSeat(*state, offer)) return false;
    offer.station = &station;
    return HasPoints(bank, offer);
}

void StationOffers::Collect(Abstraction::Station::IStudentStation& station, Abstraction::IBank& bank,
                            std::vector<StationOffer>& out) {
    auto* state = StateOf(station);
    if (!state || !state->Initialized()) return;
    // The offer is taken by reference, so it is read after the helper in the first argument has
    // filled it, whatever order the arguments are evaluated in. One offer serves all calls: each
    // success replaces it whole, and push_back stores a copy.
    auto add = [&](bool found, StationOffer& offer) {
        if (!found || !HasPoints(bank, offer)) return;
        offer.station = &station;
        out.push_back(offer);
    };
    StationOffer offer;
    add(NextSeat(*state, offer), offer);
    // A locked station sells only its unlock.
    if (!state->IsUnlocked()) return;
    // Seats sharing a slot share its level: one offer a slot.
    std::vector<int32_t> slots;
    // If seats 0, 1 and 2 have slots 0, 0 and 1, seats 0 and 2 are asked and seat 1 is passed
    // over. The slot is noted even when it yields no offer.
    for (int32_t seat = 0; seat < state->UnlockedSeats(); ++seat) {
        const int32_t slot = state->SlotOf(seat);
        if (std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
        slots.push_back(slot);
        add(NextTime(*state, seat, offer), offer);
    }
    // Kinds the room does not have fail their cast in Next and add nothing, so no test of the
    // room's type is needed here.
    for (const OfferKind kind : {OfferKind::ClassLevel, OfferKind::Booster, OfferKind::Teacher,
                                 OfferKind::ExperienceBonus, OfferKind::WanderTime})
        add(Next(*state, kind, 0, offer), offer);
    for (int32_t track = 0, n = TrackCount(*state); track < n; ++track) add(Next(*state, OfferKind::Track, track, offer), offer);
}

// Only the kind and index reach the state, not the offer's level or price. An offer kept while the
// state moved on therefore buys whatever level the state sells at the time of the call.
bool StationOffers::Buy(const StationOffer& offer) {
    StudentStationStateBase* state = offer.state;
    // An offer that names only its station can be bought too: the state is then looked up from it.
    if (!state && offer.station) state = StateOf(*offer.station);
    if (!state) return false;
    switch (offer.kind) {
        case OfferKind::Seat: return state->TryUnlockSeat();
        case OfferKind::ProcessingTime: return state->TryUpgradeProcessingTime(offer.index);
        case OfferKind::ClassLevel: {
            auto* c = dynamic_cast<ClassroomState*>(state);
            return c && c->TryLevelUp();
        }
        case OfferKind::Booster: {
            auto* c = dynamic_cast<ClassroomState*>(state);
            return c && c->TryAddBooster();
        }
        case OfferKind::Teacher: {
            auto* c = dynamic_cast<ClassroomState*>(state);
            return c && c->TryUpgradeTeacher();
        }
        case OfferKind::ExperienceBonus: {
            // The state charges the level itself (reason the station's name + "_UpgradeTime").
            auto* e = dynamic_cast<ExamStationState*>(state);
            return e && e->TryUpgradeExperienceBonus(true);
        }
        case OfferKind::Track:
            if (auto* g = dynamic_cast<GenerationStationState*>(state)) return g->TryLevelUp(offer.index);
            if (auto* a = dynamic_cast<AdvancedGenerationStationState*>(state)) return a->TryLevelUp(offer.index);
            return false;
        case OfferKind::WanderTime: {
            auto* a = dynamic_cast<AdvancedGenerationStationState*>(state);
            return a && a->TryUpgradeWanderProcessingTime();
        }
    }
    return false;
}

}  // namespace Game::Station
