/*
 * Holds the ordered steps a student walks: AddDestination builds the route, TryGetNextStation
 * hands out its stations, and Serialize and Deserialize carry it through a save.
 */
#pragma once
// A student's route through stations.
#include <string_view>

#include "Game/Abstraction/Station/SerializedStationDirections.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction::Station {

class IStationDestination;
class IStudentStation;
class IStudentStationManager;

class IStationDirections {
public:
    static constexpr std::string_view TypeName = "IStationDirections";
    virtual ~IStationDirections() = default;
    virtual void Clear() = 0;
    virtual void AddDestination(IStationDestination* destination) = 0;
    virtual bool TryGetNextStation(Student::IStudent* student, IStudentStation*& studentStation) = 0;
    virtual bool IsFinished() const = 0;
    virtual IStudentStation* CurrentStation() const = 0;
    virtual SerializedStationDirections Serialize() = 0;
    // The record holds station names instead of pointers, so the manager comes along to look the
    // stations up.
    virtual void Deserialize(const SerializedStationDirections& data,
                             IStudentStationManager* studentStationManager) = 0;
};

}  // namespace Game::Abstraction::Station
