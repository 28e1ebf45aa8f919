#pragma once
// The definition of one station: names, tuition, seats and their prices, lesson times, queue,
// paths and place on the map. It is the station's IStudentStationData and, with its own
// overrides of the seat count, processing times, success rate and queue length applied to
// its shared settings, its IStudentStationSettings. Read-only at run time; the state holds
// what changes.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Framework/Core/DataAssetWithId.h"
#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Data/AcademyRankUpgrade.h"
#include "Game/Station/Data/ProcessingTimeEntry.h"
#include "Game/Station/Data/StudentStationSettings.h"
#include "Game/Station/Progression/SeatUnlock.h"
#include "Game/Station/Queue/QueueSettings.h"
#include "Game/Station/Seats/SeatSettings.h"
#include "Game/Station/StationPathSettings.h"

namespace Game::Station::Data {

class StudentStationData : public Framework::Core::DataAssetWithId,
                           public Abstraction::Station::IStudentStationData,
                           public Abstraction::Station::IStudentStationSettings {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("identifier", identifier);
        v.Required("stationName", stationName);
        v("simpleName", simpleName)("stationDescription", stationDescription)("unlockedByDefault", unlockedByDefault)(
            "haveReward", haveReward)("rewardAmount", rewardAmount)("rewardResource", rewardResource);
        v.Required("stationSettings", stationSettings);
        v("overrideMaxSeats", overrideMaxSeats)("maxSeatCount", maxSeatCount)(
            "overrideProcessingTime", overrideProcessingTime)("processingTime", processingTime)(
            "overrideSuccessRate", overrideSuccessRate)("startSuccessRate", startSuccessRate)(
            "overrideQueueLength", overrideQueueLength)("queueLength", queueLength)("processingDelay", processingDelay)(
            "processingTimeReduction", processingTimeReduction)("seatSettings", seatSettings)(
            "queueSettings", queueSettings)("pathSettings", pathSettings)("startPosition", startPosition)(
            "width", width)("height", height)("seatUnlock", seatUnlock)("academyRankUpgrade", academyRankUpgrade);
    }

    // What the editor's validation would have written: the seat layout takes the seat count
    // (and an Algorithm layout its cells), the queue layout the settings' queue type.
    void OnLoaded() override;

    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }

    // IStudentStationData
    Abstraction::Station::IStudentStationSettings* Settings() const override {
        return const_cast<StudentStationData*>(this);
    }
    const std::string& Name() const override { return stationName; }
    const std::string& SimpleName() const override { return simpleName; }
    const std::string& Description() const override { return stationDescription; }
    bool UnlockedByDefault() const override { return unlockedByDefault; }
    float ProcessingDelay() const override { return processingDelay; }
    int32_t SeatMultiplier() const override { return seatSettings.SeatMultiplier(); }
    Abstraction::Station::IQueueSettings* QueueInfo() const override {
        return const_cast<Queue::QueueSettings*>(&queueSettings);
    }
    Engine::Core::Vec3Int StationStartPosition() const override { return startPosition; }
    Engine::Core::Vec2Int StationDimensions() const override {
        return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    }
    uint32_t RewardBonusPerAcademyRank() const override { return academyRankUpgrade.bonusRewardPerLevel; }
    // The first seat row is bought for a price: a station given away (or unlocked by default
    // with a free first row) does not open the map further.
    bool ContributeToMapProgress() const override;

    // IStudentStationSettings, with the overrides
    float GetProcessingTime(int32_t index) override;
    int32_t MaxSeats() const override;
    bool KickStudentOnFail() const override { return stationSettings && stationSettings->KickStudentOnFail(); }
    bool ProgressStudentRankOnSuccess() const override {
        return stationSettings && stationSettings->ProgressStudentRankOnSuccess();
    }
    int32_t MaxQueueLength() const override;
    int32_t SuccessRate() const override;
    bool ProcessingTimePerSeat() const override { return stationSettings && stationSettings->ProcessingTimePerSeat(); }
    bool IsMandatory() const override { return stationSettings && stationSettings->IsMandatory(); }
    Abstraction::Station::QueueType QueueType() const override {
        return stationSettings ? stationSettings->QueueType() : Abstraction::Station::QueueType::Single;
    }

    bool HaveReward() const { return haveReward; }
    uint32_t RewardAmount() const { return rewardAmount; }
    Core::Data::ResourceData* RewardResource() const { return rewardResource; }
    StationPathSettings* PathSettings() const { return const_cast<StationPathSettings*>(&pathSettings); }
    Queue::QueueSettings& QueueSettings() const { return const_cast<Queue::QueueSettings&>(queueSettings); }
    const Seats::SeatSettings& SeatSettings() const { return seatSettings; }
    Progression::SeatUnlock& SeatUnlock() const { return const_cast<Progression::SeatUnlock&>(seatUnlock); }
    float ProcessingTimeReduction() const { return processingTimeReduction; }
    StudentStationSettings* SharedSettings() const { return stationSettings; }
    bool OverridesProcessingTime() const { return overrideProcessingTime; }
    const std::vector<ProcessingTimeEntry>& OwnProcessingTimes() const { return processingTime; }
    // The editor's check: the seat table has MaxSeats / SeatMultiplier rows.
    bool ValidateSeatUnlockProgression();

    // For stations made in code (tests): the fields as a data file would give them.
    struct Definition {
        std::string id;
        std::string name;
        bool unlockedByDefault = false;
        uint32_t rewardAmount = 0;
        Core::Data::ResourceData* rewardResource = nullptr;
        StudentStationSettings* settings = nullptr;
        float processingDelay = 0;
        float processingTimeReduction = 0;
        uint32_t bonusPerAcademyRank = 0;
    };
    void Define(const Definition& d);
    Seats::SeatSettings& MutableSeatSettings() { return seatSettings; }
    StationPathSettings& MutablePathSettings() { return pathSettings; }
    void OverrideMaxSeats(int32_t seats) {
        overrideMaxSeats = true;
        maxSeatCount = seats;
    }
    void OverrideProcessingTime(std::vector<ProcessingTimeEntry> times) {
        overrideProcessingTime = true;
        processingTime = std::move(times);
    }
    // The room's rectangle: from start, width columns toward smaller y and height rows toward
    // larger x.
    void SetArea(Engine::Core::Vec3Int start, uint32_t w, uint32_t h) {
        startPosition = start;
        width = w;
        height = h;
    }
    void OverrideQueueLength(int32_t length) {
        overrideQueueLength = true;
        queueLength = length;
    }

private:
    Framework::Core::Identifier identifier;
    std::string stationName;
    std::string simpleName;
    std::string stationDescription;
    bool unlockedByDefault = false;
    bool haveReward = false;
    uint32_t rewardAmount = 0;
    Core::Data::ResourceData* rewardResource = nullptr;
    StudentStationSettings* stationSettings = nullptr;
    bool overrideMaxSeats = false;
    int32_t maxSeatCount = 1;
    bool overrideProcessingTime = false;
    std::vector<ProcessingTimeEntry> processingTime;
    bool overrideSuccessRate = false;
    int32_t startSuccessRate = 0;
    bool overrideQueueLength = false;
    int32_t queueLength = 1;
    float processingDelay = 0;
    float processingTimeReduction = 0;
    Seats::SeatSettings seatSettings;
    Queue::QueueSettings queueSettings;
    StationPathSettings pathSettings;
    Engine::Core::Vec3Int startPosition{};
    uint32_t width = 10;
    uint32_t height = 10;
    Progression::SeatUnlock seatUnlock;
    AcademyRankUpgrade academyRankUpgrade;
};

}  // namespace Game::Station::Data
