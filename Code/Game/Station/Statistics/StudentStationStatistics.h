#pragma once
// Income per minute: the rewards of the main stations (those paying something when tracking
// began) are added up over a window of 60 ticks of one second of game time; when the window
// closes its sums become the income per minute of each resource until the next one closes.
// Every StudentFinished of a tracked station counts, passes, expelled failures and students
// who gave up alike, at the station's reward at that moment.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStationStatistics.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Station/Statistics/StationIncome.h"

namespace Game::Station::Statistics {

class StudentStationStatistics final : public Framework::Core::BaseComponent<Abstraction::Station::IStationStatistics>,
                                       public Abstraction::Station::IStationStatistics,
                                       public Abstraction::ISaveGameEntity {
public:
    static constexpr int32_t Interval = 60;

    template <class V>
    void Fields(V&) {}

    // Of the last closed window; 0 for a resource no tracked station pays.
    uint64_t GetIncomePerMinute(Abstraction::IResource* resource) override;
    Engine::Core::Event<>& StatsUpdated() { return statsUpdated; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    const std::vector<IncomeEntry>& StationIncomes() const { return stationIncomes; }
    float RemainingTime() const { return remainingTime; }
    size_t TrackedCount() const { return stationIncomeCache.size(); }
    // The open window's income of a tracked station; 0 for another.
    uint64_t OpenIncome(const std::string& stationName) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override { subscriptions.Clear(); }

private:
    void Initialize();
    void CloseWindow();
    Engine::Core::Routine WindowRoutine();
    StationIncome* Tracked(const std::string& stationName);

    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    // Tracked stations in the main rooms' order (few, so a list is the quickest look-up).
    std::vector<StationIncome> stationIncomeCache;
    std::vector<IncomeEntry> stationIncomes;
    std::vector<std::pair<std::string, uint64_t>> incomeTotals;
    std::vector<std::string> resourceKeys;
    bool initialized = false;
    float remainingTime = 0;
    Engine::Core::Event<> statsUpdated;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Station::Statistics
