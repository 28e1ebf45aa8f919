#pragma once
// A station as its users see it: a scene component with a state whose data gives the floor
// area and whose settings say whether failures are expelled. Everything else answers nothing.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Framework/Core/NoIdentifier.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Abstraction/Station/IStudentStationState.h"

namespace StationFakes {

using namespace Game::Abstraction::Station;

class FakeStationSettings final : public IStudentStationSettings {
public:
    bool kickStudentOnFail = false;
    float GetProcessingTime(int32_t) override { return 1; }
    int32_t MaxSeats() const override { return 1; }
    bool KickStudentOnFail() const override { return kickStudentOnFail; }
    bool ProgressStudentRankOnSuccess() const override { return false; }
    int32_t MaxQueueLength() const override { return 1; }
    int32_t SuccessRate() const override { return 100; }
    bool ProcessingTimePerSeat() const override { return false; }
    bool IsMandatory() const override { return false; }
    Game::Abstraction::Station::QueueType QueueType() const override { return {}; }
};

class FakeStationData final : public IStudentStationData {
public:
    Engine::Core::Vec3Int start{};
    Engine::Core::Vec2Int dimensions{};
    std::string name = "Station";
    IStudentStationSettings* Settings() const override { return nullptr; }
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    bool UnlockedByDefault() const override { return true; }
    float ProcessingDelay() const override { return 0; }
    int32_t SeatMultiplier() const override { return 1; }
    IQueueSettings* QueueInfo() const override { return nullptr; }
    Engine::Core::Vec3Int StationStartPosition() const override { return start; }
    Engine::Core::Vec2Int StationDimensions() const override { return dimensions; }
    uint32_t RewardBonusPerAcademyRank() const override { return 0; }
    bool ContributeToMapProgress() const override { return false; }
};

class FakeStationState final : public IStudentStationState {
public:
    FakeStationData data;
    FakeStationSettings settings;
    Engine::Core::Event<> stateChanged;
    Engine::Core::Event<IStudentStationState*> unlocked, completed;
    Engine::Core::Event<int32_t> seatUnlocked;
    Engine::Core::Event<float, int32_t> timeChanged;
    std::vector<IStudentSeatInfo*> seats;

    const Framework::Abstraction::IIdentifier& Identifier() const override {
        return Framework::Core::NoIdentifier::Instance();
    }
    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    Engine::Core::Event<IStudentStationState*>& StationUnlocked() override { return unlocked; }
    Engine::Core::Event<IStudentStationState*>& StationCompleted() override { return completed; }
    Engine::Core::Event<int32_t>& SeatUnlocked() override { return seatUnlocked; }
    Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() override { return timeChanged; }
    bool TryUnlockSeat() override { return false; }
    bool TryUpgradeProcessingTime(int32_t) override { return false; }
    float GetProcessingTime(int32_t, bool) override { return 1; }
    int32_t GetProcessingTimeUpgradeLevel(int32_t) override { return 1; }
    bool IsProcessingTimeMaxLevel(int32_t) override { return false; }
    bool DidStudentPass() override { return true; }
    IStudentStationData* BaseData() const override { return const_cast<FakeStationData*>(&data); }
    int32_t UnlockedSeats() const override { return 1; }
    int32_t SuccessChance() const override { return 100; }
    uint64_t RewardAmount() const override { return 0; }
    Game::Abstraction::IResource* RewardResource() const override { return nullptr; }
    bool IsUnlocked() const override { return true; }
    IStudentStationSettings* Settings() const override { return const_cast<FakeStationSettings*>(&settings); }
    IStudentStationPathSettings* PathSettings() const override { return nullptr; }
    const std::vector<IStudentSeatInfo*>& SeatInfo() const override { return seats; }
    bool IsQueueFull() const override { return false; }
    int32_t Index() const override { return 0; }
    bool IsMainRoom() const override { return true; }
    float Xp() const override { return 0; }
    bool IsStationCompleted() const override { return false; }
};

// The state is null until a test hands one over, as before the game's start-up gives it.
class FakeStation final : public Engine::Core::Component, public IStudentStation {
public:
    IStudentStationState* state = nullptr;
    std::string name = "Station";
    std::vector<Engine::Core::Vec3Int> path;
    Engine::Core::Event<> initialized, entered;
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*> finished;

    Engine::Core::Event<>& Initialized() override { return initialized; }
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*>& StudentFinished() override {
        return finished;
    }
    Engine::Core::Event<>& StudentEnteredQueue() override { return entered; }
    void DoWork() override {}
    void EnqueueStudent(Game::Abstraction::Student::IStudent*) override {}
    void MoveToStation(Game::Abstraction::Student::IStudent*) override {}
    const std::string& Name() const override { return name; }
    IStudentStationState* State() const override { return state; }
    Engine::Core::Vec3Int StationEntrance() const override { return {}; }
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override { return path; }
    Engine::Core::Vec3 WorldPosition() const override { return {}; }
};

}  // namespace StationFakes
