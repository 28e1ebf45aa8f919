/*
 * Turns the finish events of the paying main stations into income figures per resource, one closed
 * window at a time. Each event adds to its station's entry in stationIncomeCache, and CloseWindow
 * carries those entries over into stationIncomes and incomeTotals, which readers see until the
 * next close. The GameInitialized handler and RestoreState both go through Initialize: whichever
 * comes first sets up the tracking, and the other finds it done. A restore replaces the fresh
 * countdown and sums with saved ones, so it must come after that set-up.
 */
#include "Game/Station/Statistics/StudentStationStatistics.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Station/Statistics/SerializedStationStatistics.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::Station::Statistics {

using Abstraction::Station::IStudentStation;

void StudentStationStatistics::OnCreated() {
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    if (auto* game = Resolve<Abstraction::IGameManager>())
        subscriptions += game->GameInitialized().Connect([this] {
            // The window routine is started only from this handler, so no second is counted before
            // the game is initialized. After a restore this call returns at once and leaves the
            // restored countdown alone.
            Initialize();
            StartRoutine(WindowRoutine());
        });
}

void StudentStationStatistics::Initialize() {
    if (initialized) return;
    initialized = true;
    remainingTime = Interval;
    if (!studentStationManager) return;
    for (IStudentStation* station : studentStationManager->MainStations()) {
        auto* state = station ? station->State() : nullptr;
        if (!state || state->RewardAmount() == 0) continue;
        stationIncomeCache.emplace_back(station, state->RewardResource());
        // The handler captures the station and looks its entry up on each event, because a pointer
        // into stationIncomeCache would dangle once a later emplace_back reallocates the vector.
        subscriptions += station->StudentFinished().Connect([this, station](IStudentStation*, auto*) {
            for (auto& tracked : stationIncomeCache)
                if (tracked.Station() == station) tracked.AddIncome(station->State()->RewardAmount());
        });
    }
    // Stations paying the same resource share one total: three stations paying two resources leave
    // two entries, each starting at 0.
    for (const auto& tracked : stationIncomeCache) {
        const std::string id = tracked.Resource() ? tracked.Resource()->Identifier().Id() : std::string();
        const bool known =
            std::any_of(incomeTotals.begin(), incomeTotals.end(), [&](const auto& e) { return e.first == id; });
        if (!known) incomeTotals.emplace_back(id, 0);
    }
    for (const auto& e : incomeTotals) resourceKeys.push_back(e.first);
    stationIncomes.reserve(stationIncomeCache.size());
}

uint64_t StudentStationStatistics::GetIncomePerMinute(Abstraction::IResource* resource) {
    if (!resource) return 0;
    const std::string& id = resource->Identifier().Id();
    for (const auto& e : incomeTotals)
        if (e.first == id) return e.second;
    return 0;
}

uint64_t StudentStationStatistics::OpenIncome(const std::string& stationName) const {
    for (const auto& tracked : stationIncomeCache)
        if (tracked.Station()->Name() == stationName) return tracked.Value();
    return 0;
}

// The result points into stationIncomeCache, so it is good only while that vector does not grow;
// Initialize is the one place that adds to it.
StationIncome* StudentStationStatistics::Tracked(const std::string& stationName) {
    for (auto& tracked : stationIncomeCache)
        if (tracked.Station()->Name() == stationName) return &tracked;
    return nullptr;
}

// The sums are zeroed before the loop because it adds to them; without that the previous window
// would be counted again. If two stations took 30 and 50 of one resource, its total goes 0, 30,
// 80, while stationIncomes receives two separate entries.
void StudentStationStatistics::CloseWindow() {
    stationIncomes.clear();
    for (auto& e : incomeTotals)
        if (std::find(resourceKeys.begin(), resourceKeys.end(), e.first) != resourceKeys.end()) e.second = 0;
    for (auto& tracked : stationIncomeCache) {
        IncomeEntry entry = tracked.Take();
        for (auto& e : incomeTotals)
            if (e.first == entry.resourceId) e.second += entry.value;
        stationIncomes.push_back(std::move(entry));
    }
    // Raised once both lists are complete, so a subscriber reads the figures of the window just
    // closed.
    statsUpdated.Raise();
    remainingTime = Interval;
}

Engine::Core::Routine StudentStationStatistics::WindowRoutine() {
    for (;;) {
        // Testing before the wait lets a restored countdown of 0 or less close its window at once.
        // From 60, sixty waits bring it to 0, and the next pass closes the window and sets 60
        // again.
        if (remainingTime <= 0) CloseWindow();
        co_await Engine::Core::WaitSeconds{1};
        remainingTime -= 1;
    }
}

void StudentStationStatistics::SaveState() {
    if (!saveGame) return;
    SerializedStationStatistics record;
    for (const auto& [id, value] : incomeTotals) record.totals.insert_or_assign(id, value);
    record.remainingSeconds = remainingTime;
    for (const auto& tracked : stationIncomeCache)
        record.currentIncomes.insert_or_assign(tracked.Station()->Name(), tracked.Value());
    saveGame->SaveState(Object().Name(), record);
}

void StudentStationStatistics::RestoreState() {
    // Tracked can find a station only after Initialize has filled the cache. When there is no
    // saved record, the countdown set up there simply stands.
    Initialize();
    if (!saveGame) return;
    SerializedStationStatistics record;
    if (!saveGame->RestoreState(Object().Name(), record)) return;
    remainingTime = record.remainingSeconds;
    for (const auto& saved : record.totals) {
        // Not a structured binding: clang 14 cannot capture one in a lambda.
        const std::string& id = saved.first;
        auto it = std::find_if(incomeTotals.begin(), incomeTotals.end(), [&](const auto& e) { return e.first == id; });
        if (it == incomeTotals.end())
            incomeTotals.emplace_back(id, saved.second);
        else
            it->second = saved.second;
    }
    for (const auto& [name, value] : record.currentIncomes) {
        if (auto* tracked = Tracked(name))
            tracked->SetValue(value);
        else
            Engine::Core::Log::Warning("The saved income of '{}' is skipped: that station's income is not tracked",
                                       Engine::Storage::ForLog(name));
    }
}

}  // namespace Game::Station::Statistics
