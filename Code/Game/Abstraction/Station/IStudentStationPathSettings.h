#pragma once
// The fixed cell paths of a station.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Abstraction::Station {

class IStudentStationPathSettings {
public:
    static constexpr std::string_view TypeName = "IStudentStationPathSettings";
    virtual ~IStudentStationPathSettings() = default;
    // From the queue's front to the seat.
    virtual std::span<const Engine::Core::Vec3Int> GetPathToSeat(int32_t seatIndex) = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& StationExitPath() const = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& GiveUpStationExitPath() const = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& QueueExitPath() const = 0;
};

}  // namespace Game::Abstraction::Station
