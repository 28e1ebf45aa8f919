/*
 * Keeps the progress of a student station: the open seats, the time level of each slot, the pass
 * chance and the tuition. Initialize has to run first, since it finds the services, sizes the
 * slots and builds the seats and the queue that later calls use. A purchase lets a progression
 * table charge the bank, then changes the fields and raises events, and at the end checks whether
 * the station is completed. SaveState writes the bought levels and running cooldowns, and
 * RestoreState puts them back over the defaults without raising the purchase events.
 */
#include "Game/Station/State/StudentStationStateBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/World/Grid.h"
#include "Game/Station/Seats/ClassroomSeat.h"
#include "Game/Station/Seats/StudentSeat.h"

namespace Game::Station::State {

using Abstraction::Station::IStudentSeat;
using Abstraction::Station::SeatState;
using Engine::Core::Log;
using Engine::Core::Vec3Int;

StudentStationStateBase::StudentStationStateBase() = default;
StudentStationStateBase::~StudentStationStateBase() = default;

const std::string& StudentStationStateBase::Name() const {
    // The name is returned by reference, so the fallback is static and outlives the call.
    static const std::string none;
    auto* data = StationData();
    return data ? data->Name() : none;
}

const Framework::Abstraction::IIdentifier& StudentStationStateBase::Identifier() const {
    static const Framework::Core::Identifier none;
    auto* data = StationData();
    return data ? data->Identifier() : none;
}

Abstraction::IResource* StudentStationStateBase::RewardResource() const {
    auto* data = StationData();
    return data ? data->RewardResource() : nullptr;
}

Abstraction::Station::IStudentStationSettings* StudentStationStateBase::Settings() const {
    auto* data = StationData();
    return data ? data->Settings() : nullptr;
}

Abstraction::Station::IStudentStationPathSettings* StudentStationStateBase::PathSettings() const {
    auto* data = StationData();
    return data ? data->PathSettings() : nullptr;
}

Progression::SeatUnlock* StudentStationStateBase::SeatUnlockTable() const {
    auto* data = StationData();
    return data ? &data->SeatUnlock() : nullptr;
}

bool StudentStationStateBase::IsQueueFull() const {
    // False until Initialize has made the queue.
    return studentQueue && studentQueue->Capacity() == studentQueue->TotalCount();
}

IStudentSeat* StudentStationStateBase::Seat(int32_t seatIndex) const {
    if (seatIndex < 0 || seatIndex >= SeatCount()) return nullptr;
    return seats[static_cast<size_t>(seatIndex)].get();
}

int32_t StudentStationStateBase::SlotOf(int32_t seatIndex) const {
    // With four slots seat 3 reads slot 3; with one shared slot it reads slot 0.
    return seatIndex >= 0 && seatIndex < SlotCount() ? seatIndex : 0;
}

// The order matters: the slots are sized before SetDefaultSate fills them, and SetDefaultSate sets
// the unlocked count before InitializeSeats enables seats by it. A second call does nothing, so
// the bonus and the subscriptions are not added twice.
void StudentStationStateBase::Initialize() {
    if (initialized) return;
    auto* data = StationData();
    if (!data) throw std::logic_error(ObjectName() + ": a station state needs its station data");
    bank = Resolve<Abstraction::IBank>();
    mapManager = Resolve<Abstraction::IMapManager>();
    mapProgression = Resolve<Abstraction::IMapProgression>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    database = Resolve<Abstraction::IGameDatabase>();

    // At least one slot exists even for a station without seats, so the fallback to slot 0 has
    // something to read.
    const auto slots = static_cast<size_t>(data->ProcessingTimePerSeat() ? std::max(1, data->MaxSeats()) : 1);
    processingTimes.assign(slots, 0);
    processingTimeUpgradeLevels.assign(slots, 1);
    processingTimesFullyUpgraded.assign(slots, false);
    SetDefaultSate();
    InitializeSeats();
    studentQueue = data->QueueSettings().GetQueue();
    studentQueue->Initialize(*this, data->PathSettings(), 0);

    ApplyAcademyRank();
    rewardAmount.AddValueModification(&rewardPerAcademyLevel, true);
    // With a bonus of 0 per rank the result is 0 at every rank, so there is no need to listen.
    if (data->RewardBonusPerAcademyRank() != 0 && mapProgression)
        subscriptions += mapProgression->MapProgressionChanged().Connect([this](uint32_t) { ApplyAcademyRank(); });
    initialized = true;
}

void StudentStationStateBase::ApplyAcademyRank() {
    auto* data = StationData();
    // Before the map's level is restored it reads 0; that is the first rank, not a wrap-around.
    const uint32_t progression = std::max<uint32_t>(1, mapProgression ? mapProgression->Progression() : 1);
    // The first rank earns nothing extra: with a bonus of 5 per rank, rank 1 adds 0 and rank 4
    // adds 5 x 3 = 15.
    const uint32_t bonus = data ? data->RewardBonusPerAcademyRank() * (progression - 1) : 0;
    rewardPerAcademyLevel.SetValue(static_cast<float>(bonus));
}

void StudentStationStateBase::SetDefaultSate() {
    auto* data = StationData();
    // A station open from the start has one seat, or none if its data allows none; a locked one
    // starts with 0.
    unlockedSeats = data->UnlockedByDefault() ? std::min(1, data->MaxSeats()) : 0;
    isUnlocked = data->UnlockedByDefault();
    // A station open from the start with a single possible seat has nothing left to buy here, so
    // its seats count as fully upgraded at once.
    seatsFullyUpgraded = unlockedSeats >= data->MaxSeats();
    successChance.AddValue(data->SuccessRate(), true);
    rewardAmount.SetValue(data->RewardAmount());
    for (size_t i = 0; i < processingTimes.size(); ++i) {
        processingTimes[i] = data->GetProcessingTime(static_cast<int32_t>(i));
        // Level 1 is the unbought starting level, so the first purchase buys level 2.
        processingTimeUpgradeLevels[i] = 1;
    }
}

// The two seat lists run in parallel and keep one entry per possible seat. A seat without a
// position stays null in both, so the later seats keep their numbers and each user of the lists
// must allow for null.
void StudentStationStateBase::InitializeSeats() {
    auto* data = StationData();
    const int32_t maxSeats = std::max(0, data->MaxSeats());
    seats.clear();
    seats.resize(static_cast<size_t>(maxSeats));
    seatInfo.assign(static_cast<size_t>(maxSeats), nullptr);
    const auto& positions = data->SeatSettings().SeatPositions();
    for (int32_t i = 0; i < maxSeats; ++i) {
        if (static_cast<size_t>(i) >= positions.size()) {
            Log::Error("{} - no seat position for index {}", ObjectName(), i);
            continue;
        }
        const Vec3Int cell = positions[static_cast<size_t>(i)];
        Engine::Core::Vec3 world{};
        if (mapManager) {
            const auto& cells = mapManager->MapCells();
            // Map cells are looked up on layer 0 whatever the seat's z. If the map has no such
            // cell the grid computes the centre from the full position, and with neither the world
            // position stays at the default.
            if (auto it = cells.find({cell.x, cell.y, 0}); it != cells.end())
                world = it->second.cellCenter;
            else if (auto* grid = mapManager->Grid())
                world = grid->GetCellCenterWorld(cell);
        }
        auto seat = std::make_unique<Seats::StudentSeat>(this, cell, world, data->ProcessingDelay());
        seat->SetEnabled(i < unlockedSeats);
        seat->SetSeatDirection(data->SeatSettings().GetSeatDirection(i));
        auto placed = MakeSeat(std::move(seat), i);
        // MakeSeat may return a wrapper around the seat, so the info list points to what it
        // returned. That list does not own the seats, and the pointer is taken before the move
        // empties `placed`.
        seatInfo[static_cast<size_t>(i)] = placed.get();
        seats[static_cast<size_t>(i)] = std::move(placed);
    }
    subscriptions += seatUnlocked.Connect([this](int32_t count) {
        if (auto* s = Seat(count - 1)) s->SetEnabled(true);
    });
}

std::unique_ptr<IStudentSeat> StudentStationStateBase::MakeSeat(std::unique_ptr<Seats::StudentSeat> seat, int32_t) {
    return seat;
}

Vec3Int StudentStationStateBase::GetSeatPosition(int32_t seatIndex) const {
    if (auto* s = Seat(seatIndex)) return s->GridPosition();
    Log::Error("{} there is no seat number {}", ObjectName(), seatIndex);
    return {0, 0, 0};
}

// The count can stay or rise here but not fall, and it is cut to the maximum: with 5 possible
// seats, a value of 6 becomes 5. The fields are set before the event, so listeners read the new
// count.
void StudentStationStateBase::SetUnlockedSeats(int32_t value) {
    auto* data = StationData();
    value = std::min(value, data->MaxSeats());
    if (value < unlockedSeats) return;
    seatsFullyUpgraded = value == data->MaxSeats();
    unlockedSeats = value;
    seatUnlocked.Raise(value);
}

void StudentStationStateBase::UnlockStation() {
    if (isUnlocked) return;
    isUnlocked = true;
    stationUnlocked.Raise(this);
}

bool StudentStationStateBase::TryUnlockSeat() {
    auto* data = StationData();
    if (!bank || unlockedSeats >= data->MaxSeats()) return false;
    const int32_t multiplier = std::max(1, data->SeatMultiplier());
    // Seats are sold in groups of the multiplier, and the table is asked by group: with a
    // multiplier of 2 and 4 seats open, this buys step 2. Nothing has changed yet if the purchase
    // fails.
    if (!data->SeatUnlock().TryUnlockSeat(unlockedSeats / multiplier, *bank, data->Name())) return false;
    // The first seat also opens the station, and that event goes out before the seat's own, while
    // the count is still 0.
    if (unlockedSeats == 0) UnlockStation();
    SetUnlockedSeats(unlockedSeats + multiplier);
    CheckIfStationCompleted();
    return true;
}

bool StudentStationStateBase::UpgradeSeat() {
    return !isUnlocked && TryUnlockSeat();
}

float StudentStationStateBase::GetProcessingTime(int32_t seatIndex, bool withReduction) {
    if (processingTimes.empty()) return 0;
    const float time = processingTimes[static_cast<size_t>(SlotOf(seatIndex))];
    // The reduction is taken off on each read and not stored, so upgrades and restores work on the
    // unreduced time.
    return withReduction ? time - StationData()->ProcessingTimeReduction() : time;
}

float StudentStationStateBase::GetSeatProcessingTime(int32_t seatIndex) {
    return GetProcessingTime(seatIndex, true);
}

int32_t StudentStationStateBase::GetProcessingTimeUpgradeLevel(int32_t seatIndex) {
    if (processingTimeUpgradeLevels.empty()) return 1;
    return processingTimeUpgradeLevels[static_cast<size_t>(SlotOf(seatIndex))];
}

bool StudentStationStateBase::IsProcessingTimeMaxLevel(int32_t seatIndex) {
    if (processingTimesFullyUpgraded.empty()) return false;
    return processingTimesFullyUpgraded[static_cast<size_t>(SlotOf(seatIndex))];
}

bool StudentStationStateBase::DidStudentPass() {
    const int32_t roll = Engine::Core::Application::Current().Random().Range(0, 101);
    // The comparison includes equality, so a chance of 50 passes on the 51 rolls from 0 to 50, and
    // a chance of 100 passes on every roll.
    return roll <= SuccessChance();
}

uint32_t StudentStationStateBase::GetNextRank(uint32_t currentRank) {
    return currentRank + 1;
}

// The callers pass the slot's current level plus one, which has to match the single step added
// below. The table makes the charge and fills in the level's data; when it refuses, the slot is
// left as it was.
bool StudentStationStateBase::TryUpgradeProcessingTime(const Progression::ProcessingTimeUpgrade& table, int32_t level,
                                                       int32_t seatIndex) {
    if (!bank || processingTimes.empty()) return false;
    Progression::ProcessingTimeLevel levelData;
    if (!table.TryUpgradeProcessingTime(*bank, level, Name(), levelData)) return false;
    const auto slot = static_cast<size_t>(SlotOf(seatIndex));
    processingTimeUpgradeLevels[slot] += 1;
    processingTimesFullyUpgraded[slot] = processingTimeUpgradeLevels[slot] == table.GetMaxUpgradeLevel();
    // The station-wide flag needs every slot at its last level, including the slots of seats that
    // are still locked.
    processingTimeFullyUpgraded =
        std::all_of(processingTimesFullyUpgraded.begin(), processingTimesFullyUpgraded.end(), [](bool b) { return b; });
    // The amount is added to the time, so a level that shortens it carries a negative amount: 10
    // with -2 gives 8.
    processingTimes[slot] += levelData.UpgradeAmount;
    processingTimeChanged.Raise(processingTimes[slot], static_cast<int32_t>(slot));
    CheckIfStationCompleted();
    return true;
}

void StudentStationStateBase::CheckIfStationCompleted() {
    // Completion is announced once. A restored completed flag also stops here, so loading a
    // finished station does not announce it again.
    if (stationCompleted || !IsStationCompleted()) return;
    stationCompleted = true;
    stationCompletedEvent.Raise(this);
}

bool StudentStationStateBase::ReleaseStudent(Abstraction::Student::IStudent* student) {
    // The search goes on through the seats even after the queue has let the student go.
    bool released = studentQueue && studentQueue->Remove(student);
    for (const auto& seat : seats) {
        if (!seat || seat->CurrentStudent() != student) continue;
        // MakeSeat decides the concrete seat type, so both are tried. Release stands before `||
        // released` so that it runs even when an earlier place has already succeeded.
        if (auto* plain = dynamic_cast<Seats::StudentSeat*>(seat.get()))
            released = plain->Release(student) || released;
        else if (auto* classroom = dynamic_cast<Seats::ClassroomSeat*>(seat.get()))
            released = classroom->Release(student) || released;
    }
    return released;
}

void StudentStationStateBase::SaveState() {
    if (!saveGame) return;
    auto* data = StationData();
    SerializedStationState record;
    record.name = data->Name();
    record.hash = data->Identifier().Hash();
    record.isStationCompleted = stationCompleted;
    record.Set("seats", static_cast<float>(unlockedSeats));
    for (size_t i = 0; i < seats.size(); ++i) {
        const auto& seat = seats[i];
        // A seat in any other state writes no keys, and the restore then leaves its cooldown and
        // result alone.
        if (!seat || seat->State() != SeatState::Cooldown) continue;
        record.Set("seat_cooldown_" + std::to_string(i), seat->RemainingCooldown());
        record.Set("seat_success_" + std::to_string(i), seat->IsSuccess() ? 1.0f : 0.0f);
    }
    // Levels are saved rather than times; the restore works the time out again from the station
    // data and the table.
    for (size_t i = 0; i < processingTimeUpgradeLevels.size(); ++i)
        record.Set("time_level." + std::to_string(i), static_cast<float>(processingTimeUpgradeLevels[i]));
    SaveAdditionalState(record);
    saveGame->SaveState(data->Name(), record);
}

void StudentStationStateBase::RestoreState() {
    if (!saveGame) return;
    SerializedStationState record;
    if (!saveGame->RestoreState(Name(), record)) return;
    // Every record a state writes has its seat count; one without it is broken, and none of it
    // is taken.
    if (!record.Get("seats")) {
        Log::Warning("{}: the saved state has no seat count; the station keeps its defaults", Name());
        return;
    }
    // Set directly, without the completion event. Listeners get one StateChanged after everything
    // has been restored, so they do not see a half-restored station.
    stationCompleted = record.isStationCompleted;
    RestoreStateInternal(record);
    stateChanged.Raise();
}

std::optional<int32_t> StudentStationStateBase::SavedWhole(const SerializedStationState& record, const std::string& key,
                                                           int32_t min, int32_t max) const {
    const auto value = record.Get(key);
    if (!value) return std::nullopt;
    const float v = *value;
    // A value that is not finite falls back to the minimum.
    int32_t whole = min;
    if (std::isfinite(v))
        whole = v >= static_cast<float>(std::numeric_limits<int32_t>::max())   ? std::numeric_limits<int32_t>::max()
                : v <= static_cast<float>(std::numeric_limits<int32_t>::min()) ? std::numeric_limits<int32_t>::min()
                                                                               : static_cast<int32_t>(v);
    // std::clamp needs a lower bound no greater than the upper one, so a maximum below the minimum
    // is raised to it. With a range of 0 to 4, a saved 7 is kept as 4 with a warning.
    const int32_t kept = std::clamp(whole, min, std::max(min, max));
    // The finite test is needed on its own: such a value has already become the minimum, so the
    // two numbers would match.
    if (!std::isfinite(v) || kept != whole)
        Log::Warning("{}: the saved {} of {} is kept to {} (it must lie within {} to {})", Name(), key, v, kept, min,
                     std::max(min, max));
    return kept;
}

void StudentStationStateBase::RestoreStateInternal(const SerializedStationState& record) {
    auto* data = StationData();
    // Assigned directly rather than through SetUnlockedSeats, which would refuse a count below the
    // default and raise the purchase event.
    if (const auto count = SavedWhole(record, "seats", 0, data->MaxSeats())) unlockedSeats = *count;
    seatsFullyUpgraded = unlockedSeats == data->MaxSeats();
    bool anyEnabled = false;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (!seats[i]) continue;
        seats[i]->SetEnabled(static_cast<int32_t>(i) < unlockedSeats);
        anyEnabled = anyEnabled || seats[i]->Enabled();
    }
    // The unlocked flag is not in the record; it follows from having at least one enabled seat.
    isUnlocked = anyEnabled;
    for (size_t i = 0; i < seats.size(); ++i) {
        if (!seats[i]) continue;
        if (const auto cd = record.Get("seat_cooldown_" + std::to_string(i))) seats[i]->RestoreCooldown(*cd);
        if (const auto ok = record.Get("seat_success_" + std::to_string(i))) seats[i]->RestoreIsSuccess(*ok > 0);
    }
    // The kind's own hooks run after the seats are restored, and the rank bonus is applied last,
    // from the map level as it reads now.
    RestoreProcessingTime(record);
    RestoreAdditionalState(record);
    ApplyAcademyRank();
}

void StudentStationStateBase::RestoreProcessingTime(const SerializedStationState& record,
                                                    const Progression::ProcessingTimeUpgrade& table, int32_t slot) {
    // A slot this station does not have is ignored here, not sent to slot 0, so a surplus table
    // cannot overwrite the first slot.
    if (slot < 0 || slot >= SlotCount()) return;
    const auto level = SavedWhole(record, "time_level." + std::to_string(slot), 1, table.GetMaxUpgradeLevel());
    // Without a saved level the slot keeps its default time and level 1.
    if (!level) return;
    const auto s = static_cast<size_t>(slot);
    // The time is rebuilt from the station's base time, not added to the current one, so restoring
    // twice gives the same result: a base of 10 and a total of -3 give 7 each time.
    processingTimes[s] = StationData()->GetProcessingTime(slot) + table.GetTotalUpgradeForLevel(*level);
    processingTimeUpgradeLevels[s] = *level;
    processingTimesFullyUpgraded[s] = *level == table.GetMaxUpgradeLevel();
    processingTimeFullyUpgraded =
        std::all_of(processingTimesFullyUpgraded.begin(), processingTimesFullyUpgraded.end(), [](bool b) { return b; });
}

}  // namespace Game::Station::State
