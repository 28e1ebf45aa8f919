#pragma once
// A station's progression, beside the station on its scene object: the unlocked seats, the
// processing time of each slot with its upgrade level, the chance to pass, the tuition, and
// whether every upgrade has been bought. It owns the seats and the queue, sells seats and
// processing-time levels, announces its changes, and saves itself as one record under the
// station's name. The kinds (classroom, exam, processing station, and the generation stations
// of the side rooms) add their own progressions through the hooks below.
//
// A processing-time slot: one per possible seat when the settings give each seat its own time,
// else one shared by every seat; a seat beyond the slots reads slot 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/IMapProgression.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Core/Stats/IntStat.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Core/Stats/UlongStat.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/Progression/ProcessingTimeUpgrade.h"
#include "Game/Station/Queue/StudentQueueBase.h"
#include "Game/Station/SerializedStationState.h"

namespace Game::Station::Seats {
class StudentSeat;
}

namespace Game::Station::State {

class StudentStationStateBase : public Framework::Core::BaseComponent<>,
                                public virtual Abstraction::Station::IStudentStationState,
                                public Abstraction::ISaveGameEntity {
public:
    static constexpr int32_t StatePriority = 5;

    StudentStationStateBase();
    ~StudentStationStateBase() override;
    // The contract's purchase stays callable beside the protected one of the same name below.
    using Abstraction::Station::IStudentStationState::TryUpgradeProcessingTime;

    Engine::Core::Event<>& StateChanged() override { return stateChanged; }
    Engine::Core::Event<IStudentStationState*>& StationUnlocked() override { return stationUnlocked; }
    Engine::Core::Event<IStudentStationState*>& StationCompleted() override { return stationCompletedEvent; }
    Engine::Core::Event<int32_t>& SeatUnlocked() override { return seatUnlocked; }
    Engine::Core::Event<float, int32_t>& ProcessingTimeChanged() override { return processingTimeChanged; }

    // Once, by the station: services, slots, defaults, seats, the queue, the academy-rank bonus.
    virtual void Initialize();

    // The next seat purchase (unlocking a locked station); never past MaxSeats.
    bool TryUnlockSeat() override;
    // When not unlocked, TryUnlockSeat.
    bool UpgradeSeat();
    float GetProcessingTime(int32_t seatIndex, bool withReduction) override;
    int32_t GetProcessingTimeUpgradeLevel(int32_t seatIndex) override;
    bool IsProcessingTimeMaxLevel(int32_t seatIndex) override;
    // The pass roll: a whole number from 0 to 100 at most the success chance.
    bool DidStudentPass() override;
    // The rank a passing student rises to.
    virtual uint32_t GetNextRank(uint32_t currentRank);
    // The processing-time table of a seat; null when the kind has none for it.
    virtual const Progression::ProcessingTimeUpgrade* GetProcessingTimeUpgrade(int32_t seatIndex) const = 0;
    // The time a student is seated with at a seat: its slot's time with the reduction.
    virtual float GetSeatProcessingTime(int32_t seatIndex);
    // The cell of a seat; (0, 0, 0) with an error for a seat the station does not have.
    Engine::Core::Vec3Int GetSeatPosition(int32_t seatIndex) const;
    // A student leaving the academy is let go wherever this state holds it (queue or seat),
    // with no lesson finished and nothing paid. False when it held the student nowhere.
    virtual bool ReleaseStudent(Abstraction::Student::IStudent* student);

    Abstraction::Station::IStudentStationData* BaseData() const override { return StationData(); }
    int32_t UnlockedSeats() const override { return unlockedSeats; }
    int32_t SuccessChance() const override { return successChance.Value(); }
    uint64_t RewardAmount() const override { return rewardAmount.Value(); }
    Abstraction::IResource* RewardResource() const override;
    bool IsUnlocked() const override { return isUnlocked; }
    Abstraction::Station::IStudentStationSettings* Settings() const override;
    Abstraction::Station::IStudentStationPathSettings* PathSettings() const override;
    const std::vector<Abstraction::Station::IStudentSeatInfo*>& SeatInfo() const override { return seatInfo; }
    bool IsQueueFull() const override;
    int32_t Index() const override { return index; }
    void SetIndex(int32_t value) { index = value; }
    bool IsMainRoom() const override { return isMainRoom; }
    void SetIsMainRoom(bool value) { isMainRoom = value; }
    float Xp() const override { return 1.0f; }
    const Framework::Abstraction::IIdentifier& Identifier() const override;

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return StatePriority; }

    virtual Data::StudentStationData* StationData() const = 0;
    // The station data's name.
    const std::string& Name() const;
    Queue::StudentQueueBase* StudentQueue() const { return studentQueue.get(); }
    // Seat i, or null for a seat without a position.
    Abstraction::Station::IStudentSeat* Seat(int32_t seatIndex) const;
    int32_t SeatCount() const { return static_cast<int32_t>(seats.size()); }
    Progression::SeatUnlock* SeatUnlockTable() const;
    Core::Stats::UlongStat& RewardStat() { return rewardAmount; }
    Core::Stats::IntStat& SuccessStat() { return successChance; }
    bool SeatsFullyUpgraded() const { return seatsFullyUpgraded; }
    bool ProcessingTimeFullyUpgraded() const { return processingTimeFullyUpgraded; }
    int32_t SlotCount() const { return static_cast<int32_t>(processingTimes.size()); }
    int32_t SlotOf(int32_t seatIndex) const;
    bool Initialized() const { return initialized; }

protected:
    virtual void SetDefaultSate();
    virtual void InitializeSeats();
    // The seat placed at an index; the classroom wraps it.
    virtual std::unique_ptr<Abstraction::Station::IStudentSeat> MakeSeat(std::unique_ptr<Seats::StudentSeat> seat,
                                                                         int32_t seatIndex);
    virtual void RestoreStateInternal(const SerializedStationState& record);
    virtual void RestoreProcessingTime(const SerializedStationState& record) = 0;
    virtual void RestoreAdditionalState(const SerializedStationState& record) = 0;
    virtual void SaveAdditionalState(SerializedStationState& record) = 0;

    // Buys level `level` of a seat's slot from a table: the charge, the level, the time change.
    bool TryUpgradeProcessingTime(const Progression::ProcessingTimeUpgrade& table, int32_t level, int32_t seatIndex);
    // The restore of slot `slot` from its "time_level" key with a table: the level (kept within
    // the table), the time, the fully-upgraded flags; no event.
    void RestoreProcessingTime(const SerializedStationState& record, const Progression::ProcessingTimeUpgrade& table,
                               int32_t slot);
    void CheckIfStationCompleted();
    void SetUnlockedSeats(int32_t value);
    void UnlockStation();
    // A saved number as a whole number kept within [min, max], warning when it had to be
    // brought in (a save is outside input); nothing when the key is absent.
    std::optional<int32_t> SavedWhole(const SerializedStationState& record, const std::string& key, int32_t min,
                                      int32_t max) const;

    Abstraction::IBank* bank = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::IMapProgression* mapProgression = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IGameDatabase* database = nullptr;

    mutable Core::Stats::UlongStat rewardAmount;
    mutable Core::Stats::IntStat successChance;
    int32_t unlockedSeats = 0;
    bool seatsFullyUpgraded = false;
    std::vector<float> processingTimes;
    std::vector<int32_t> processingTimeUpgradeLevels;
    std::vector<bool> processingTimesFullyUpgraded;
    bool processingTimeFullyUpgraded = false;
    bool stationCompleted = false;
    bool isUnlocked = false;
    int32_t index = 0;
    bool isMainRoom = false;

private:
    void ApplyAcademyRank();

    std::vector<std::unique_ptr<Abstraction::Station::IStudentSeat>> seats;
    std::vector<Abstraction::Station::IStudentSeatInfo*> seatInfo;
    std::unique_ptr<Queue::StudentQueueBase> studentQueue;
    Core::Stats::StatModification rewardPerAcademyLevel{"reward_per_academy_level", Abstraction::ModificationType::Add,
                                                        0};
    bool initialized = false;
    Engine::Core::Connections subscriptions;

    Engine::Core::Event<> stateChanged;
    Engine::Core::Event<IStudentStationState*> stationUnlocked;
    Engine::Core::Event<IStudentStationState*> stationCompletedEvent;
    Engine::Core::Event<int32_t> seatUnlocked;
    Engine::Core::Event<float, int32_t> processingTimeChanged;
};

// The state of a station whose data asset is a T.
template <class T>
class StudentStationStateBaseOf : public StudentStationStateBase {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("stationData", stationData);
    }
    Data::StudentStationData* StationData() const override { return stationData; }
    T* FullData() const { return stationData; }
    void SetStationData(T* data) { stationData = data; }

protected:
    T* stationData = nullptr;
};

}  // namespace Game::Station::State
