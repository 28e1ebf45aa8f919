/*
 * Settles which rule applies to a station: its own value when the override flag is set, otherwise
 * the shared settings, otherwise a fallback. Loading then passes the settled seat count and the
 * settings' queue type on to the seat and queue layouts. An override made in code after that
 * reaches the getters at once, but the layouts only when OnLoaded runs again.
 */
#include "Game/Station/Data/StudentStationData.h"

namespace Game::Station::Data {

void StudentStationData::OnLoaded() {
    // The count must be set before CalculateSeats, which lays out seats from it.
    seatSettings.SetMaxSeats(MaxSeats());
    seatSettings.CalculateSeats();
    if (stationSettings) queueSettings.SetQueueType(stationSettings->QueueType());
}

void StudentStationData::Define(const Definition& d) {
    identifier = Framework::Core::Identifier(d.id);
    stationName = d.name;
    unlockedByDefault = d.unlockedByDefault;
    rewardAmount = d.rewardAmount;
    // The flag follows the amount here, while a data file gives the two separately.
    haveReward = d.rewardAmount != 0;
    rewardResource = d.rewardResource;
    stationSettings = d.settings;
    processingDelay = d.processingDelay;
    processingTimeReduction = d.processingTimeReduction;
    academyRankUpgrade.bonusRewardPerLevel = d.bonusPerAcademyRank;
}

bool StudentStationData::ContributeToMapProgress() const {
    Progression::SeatUnlockLevel first;
    // A table without a level 1 row gives false, and its cost is then not read.
    return seatUnlock.TryGetLevelData(1, first) && first.cost != 0;
}

float StudentStationData::GetProcessingTime(int32_t index) {
    // An override with an empty list gives 0 and does not fall back to the shared times.
    if (overrideProcessingTime) return StudentStationSettings::TimeAt(processingTime, index);
    return stationSettings ? stationSettings->GetProcessingTime(index) : 0.0f;
}

int32_t StudentStationData::MaxSeats() const {
    if (overrideMaxSeats) return maxSeatCount;
    return stationSettings ? stationSettings->MaxSeats() : maxSeatCount;
}

int32_t StudentStationData::MaxQueueLength() const {
    if (overrideQueueLength) return queueLength;
    return stationSettings ? stationSettings->MaxQueueLength() : queueLength;
}

int32_t StudentStationData::SuccessRate() const {
    if (overrideSuccessRate) return startSuccessRate;
    return stationSettings ? stationSettings->SuccessRate() : startSuccessRate;
}

bool StudentStationData::ValidateSeatUnlockProgression() {
    if (!stationSettings) return true;
    const int32_t multiplier = SeatMultiplier();
    // With 12 seats and a multiplier of 4 the table needs 3 rows; a multiplier of 0 asks for 0
    // rows instead of dividing by zero.
    return seatUnlock.ValidateLevels(multiplier > 0 ? MaxSeats() / multiplier : 0);
}

}  // namespace Game::Station::Data
