/*
 * Stands in for a station so that code written against the station interfaces can run alone. The
 * state holds its data and settings by value and hands out pointers to them, so one object carries
 * the whole station. Tests write the public fields directly, and getters backed by a field read it
 * at each call, so a change shows at the next call. Setting a field raises no event: a test whose
 * listeners must hear of the change raises the matching event itself afterwards.
 */
#pragma once
// A station as its users see it: a state whose data gives the floor area and whose settings say
// whether failures are expelled. Each answers what a test sets and otherwise an unlocked main
// room with one seat whose students pass.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/NoIdentifier.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace GameTestSupport {

class FakeStationSettings : public Game::Abstraction::Station::IStudentStationSettings {
public:
    bool kickStudentOnFail = false;
    float GetProcessingTime(int32_t) override { return 1; }
    int32_t MaxSeats() const override { return 1; }
    bool KickStudentOnFail() const override { return kickStudentOnFail; }
    bool ProgressStudentRankOnSuccess() const override { return false; }
    int32_t MaxQueueLength() const override { return 1; }
    // Changes only what the settings report: with 30 here SuccessRate() gives 30, while the
    // state's SuccessChance() still gives 100 and DidStudentPass() still gives true.
    int32_t successRate = 100;
    int32_t SuccessRate() const override { return successRate; }
    bool ProcessingTimePerSeat() const override { return false; }
    bool IsMandatory() const override { return false; }
    Game::Abstraction::Station::QueueType QueueType() const override { return {}; }
};

class FakeStationData : public Game::Abstraction::Station::IStudentStationData {
public:
    Engine::Core::Vec3Int start{};
    Engine::Core::Vec2Int dimensions{};
    std::string name = "Station";
    // Null, so a fake station's settings are reached through FakeStationState::Settings() and not
    // through BaseData()->Settings().
    Game::Abstraction::Station::IStudentStationSettings* Settings() const override { return nullptr; }
    // The reference is to the field itself, which the two texts below share, so setting name
    // changes all three at once.
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    bool UnlockedByDefault() const override { return true; }
    float ProcessingDelay() const override { return 0; }
    int32_t SeatMultiplier() const override { return 1; }
    Game::Abstraction::Station::IQueueSettings* QueueInfo() const override { return nullptr; }
    Engine::Core::Vec3Int StationStartPosition() const override { return start; }
    Engine::Core::Vec2Int StationDimensions() const override { return dimensions; }
    uint32_t RewardBonusPerAcademyRank() const override { return 0; }
    bool ContributeToMapProgress() const override { return false; }
};

class FakeStationState : public virtual Game::Abstraction::Station::IStudentStationState {
public:
    bool mainRoom = true;
    bool unlocked = true;
    bool completed = false;
    float xp = 0;  // the experience a finished student takes away
    // Borrowed, and must not be null, because Identifier() dereferences it without a test. An
    // identifier put here has to outlive its use through this state.
    const Framework::Abstraction::IIdentifier* identifier = &Framework::Core::NoIdentifier::Instance();
    FakeStationData data;
    FakeStationSettings settings;
    Engine::Core::Event<> stateChanged;
    Engine::Core::Event<IStudentStationState*> stationUnlocked, stationCompleted;
    Engine::Core::Event<int32_t> seatUnlocked;
    Engine::Core::Event<float, int32_t> processingTimeChanged;
    // Empty at first even though UnlockedSeats() answers 1, so a loop over SeatInfo() meets no
    // seat until a test adds one. The pointers are not owned.
    std::vector<Game::Abstraction::Station::IStudentSeatInfo*> seats;

    const Framework::Abstraction::IIdentifier& Identifier() const override { return *identifier; }
    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    Engine::Core::Event<IStudentStationState*>& StationUnlocked() override { return stationUnlocked; }
    Engine::Core::Event<IStudentStationState*>& StationCompleted() override { return stationCompleted; }
    Engine::Core::Event<int32_t>& SeatUnlocked() override { return seatUnlocked; }
    Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() override { return processingTimeChanged; }
    // Refuses without raising seatUnlocked, and the upgrade below likewise leaves
    // processingTimeChanged alone.
    bool TryUnlockSeat() override { return false; }
    bool TryUpgradeProcessingTime(int32_t) override { return false; }
    float GetProcessingTime(int32_t, bool) override { return 1; }
    int32_t GetProcessingTimeUpgradeLevel(int32_t) override { return 1; }
    bool IsProcessingTimeMaxLevel(int32_t) override { return false; }
    bool DidStudentPass() override { return true; }
    Game::Abstraction::Station::IStudentStationData* BaseData() const override {
        // Inside a const method data is const, but the interface asks for a mutable pointer, hence
        // the cast. The pointer leads into this object, so it is good only while the state lives.
        return const_cast<FakeStationData*>(&data);
    }
    int32_t UnlockedSeats() const override { return 1; }
    int32_t SuccessChance() const override { return 100; }
    uint64_t RewardAmount() const override { return 0; }
    Game::Abstraction::IResource* RewardResource() const override { return nullptr; }
    bool IsUnlocked() const override { return unlocked; }
    Game::Abstraction::Station::IStudentStationSettings* Settings() const override {
        return const_cast<FakeStationSettings*>(&settings);
    }
    Game::Abstraction::Station::IStudentStationPathSettings* PathSettings() const override { return nullptr; }
    const std::vector<Game::Abstraction::Station::IStudentSeatInfo*>& SeatInfo() const override { return seats; }
    bool IsQueueFull() const override { return queueFull; }
    int32_t Index() const override { return 0; }
    bool IsMainRoom() const override { return mainRoom; }
    float Xp() const override { return xp; }
    bool IsStationCompleted() const override { return completed; }

    bool queueFull = false;
};

}  // namespace GameTestSupport
