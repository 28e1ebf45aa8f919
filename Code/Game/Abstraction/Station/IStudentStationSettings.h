#pragma once
// The rules of a station.
#include <cstdint>
#include <string_view>

#include "Game/Abstraction/Station/QueueType.h"

namespace Game::Abstraction::Station {

class IStudentStationSettings {
public:
    static constexpr std::string_view TypeName = "IStudentStationSettings";
    virtual ~IStudentStationSettings() = default;
    virtual float GetProcessingTime(int32_t index) = 0;
    virtual int32_t MaxSeats() const = 0;
    virtual bool KickStudentOnFail() const = 0;
    virtual bool ProgressStudentRankOnSuccess() const = 0;
    virtual int32_t MaxQueueLength() const = 0;
    // A percentage.
    virtual int32_t SuccessRate() const = 0;
    virtual bool ProcessingTimePerSeat() const = 0;
    virtual bool IsMandatory() const = 0;
    // Qualified because the member shares the enumeration's name.
    virtual Game::Abstraction::Station::QueueType QueueType() const = 0;
};

}  // namespace Game::Abstraction::Station
