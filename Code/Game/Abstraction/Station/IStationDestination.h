#pragma once
// One step of a student's route.
#include <span>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/SerializedStationDestination.h"

namespace Game::Abstraction::Station {

class IStudentStation;

class IStationDestination {
public:
    static constexpr std::string_view TypeName = "IStationDestination";
    virtual ~IStationDestination() = default;
    virtual SerializedStationDestination Serialize() = 0;
    // The cells walked before the station, in order.
    virtual std::span<const Engine::Core::Vec3Int> GoBefore() const = 0;
    virtual IStudentStation* Station() const = 0;
    // May be null.
    virtual IStudentStation* FallBackStation() const = 0;
};

}  // namespace Game::Abstraction::Station
