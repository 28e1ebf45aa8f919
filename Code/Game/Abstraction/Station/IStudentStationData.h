/*
 * Gives read access to what defines a station: its texts, placement, seat multiplier and reward
 * bonus. The rules and the queue layout sit behind their own interfaces, reached through Settings
 * and QueueInfo.
 */
#pragma once
// The definition of a station (a data asset).
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Game::Abstraction::Station {

// A forward declaration is enough for a returned pointer; code that calls through it must include
// the full header.
class IQueueSettings;
class IStudentStationSettings;

class IStudentStationData {
public:
    static constexpr std::string_view TypeName = "IStudentStationData";
    virtual ~IStudentStationData() = default;
    virtual IStudentStationSettings* Settings() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& SimpleName() const = 0;
    virtual const std::string& Description() const = 0;
    virtual bool UnlockedByDefault() const = 0;
    virtual float ProcessingDelay() const = 0;
    virtual int32_t SeatMultiplier() const = 0;
    virtual IQueueSettings* QueueInfo() const = 0;
    virtual Engine::Core::Vec3Int StationStartPosition() const = 0;
    virtual Engine::Core::Vec2Int StationDimensions() const = 0;
    virtual uint32_t RewardBonusPerAcademyRank() const = 0;
    virtual bool ContributeToMapProgress() const = 0;
};

}  // namespace Game::Abstraction::Station
