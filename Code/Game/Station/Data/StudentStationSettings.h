/*
 * Holds the rules that several stations can point to at once and answers for them through the
 * settings interface. StudentStationData implements the same interface, puts its own overrides in
 * front and forwards the rest here. A change made here therefore reaches every station that shares
 * the object and does not override that rule.
 */
#pragma once
// The rules a family of stations shares; a station's data may override four of them.
#include <cstdint>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/Station/IStudentStationSettings.h"
#include "Game/Station/Data/ProcessingTimeEntry.h"
#include "Game/Station/StationEnumNames.h"

namespace Game::Station::Data {

// The getters return the stored values unchecked; only the processing-time lookup guards its
// input, by clamping the index.
class StudentStationSettings final : public Engine::Assets::DataAsset,
                                     public Abstraction::Station::IStudentStationSettings {
public:
    template <class V>
    void Fields(V& v) {
        v("kickStudentOnFail", kickStudentOnFail)("progressStudentRankOnSuccess", progressStudentRankOnSuccess)(
            "isMandatory", isMandatory)("startSuccessRate", startSuccessRate)("maxSeatCount", maxSeatCount)(
            "queueType", queueType)("maxQueueLength", maxQueueLength)("processingTime", processingTime)(
            "processingTimePerSeat", processingTimePerSeat);
    }

    // The entry at index clamped into the list (0 without entries, which the data check rejects).
    float GetProcessingTime(int32_t index) override { return TimeAt(processingTime, index); }
    // The shared count, before any override. Code that deals with one station should ask its
    // StudentStationData instead.
    int32_t MaxSeats() const override { return maxSeatCount; }
    bool KickStudentOnFail() const override { return kickStudentOnFail; }
    bool ProgressStudentRankOnSuccess() const override { return progressStudentRankOnSuccess; }
    int32_t MaxQueueLength() const override { return maxQueueLength; }
    int32_t SuccessRate() const override { return startSuccessRate; }
    bool ProcessingTimePerSeat() const override { return processingTimePerSeat; }
    bool IsMandatory() const override { return isMandatory; }
    // StudentStationData copies this into its queue layout on loading, so a later change does not
    // reach that layout by itself.
    Abstraction::Station::QueueType QueueType() const override { return queueType; }
    const std::vector<ProcessingTimeEntry>& ProcessingTimes() const { return processingTime; }

    // Static and given the list, so that StudentStationData can apply the same clamping to its own
    // override times.
    static float TimeAt(const std::vector<ProcessingTimeEntry>& list, int32_t index);

    // For settings made in code.
    void Set(bool kick, bool promote, int32_t successRate, int32_t seats, Abstraction::Station::QueueType type,
             int32_t queueLength, std::vector<ProcessingTimeEntry> times, bool perSeat) {
        // Replaces every rule except isMandatory, which keeps its earlier value because Set takes
        // no argument for it.
        kickStudentOnFail = kick;
        progressStudentRankOnSuccess = promote;
        startSuccessRate = successRate;
        maxSeatCount = seats;
        queueType = type;
        maxQueueLength = queueLength;
        // The list is taken by value and moved in, so the old times are dropped, not added to.
        processingTime = std::move(times);
        processingTimePerSeat = perSeat;
    }

private:
    bool kickStudentOnFail = false;
    bool progressStudentRankOnSuccess = false;
    bool isMandatory = false;
    int32_t startSuccessRate = 0;
    // The defaults describe a station with one seat, a single queue and one place in it, used for
    // keys that are left unset.
    int32_t maxSeatCount = 1;
    Abstraction::Station::QueueType queueType = Abstraction::Station::QueueType::Single;
    int32_t maxQueueLength = 1;
    std::vector<ProcessingTimeEntry> processingTime;
    bool processingTimePerSeat = false;
};

}  // namespace Game::Station::Data
