#pragma once
// A route through stations that never has a step: the route every student carries until the
// stations' itineraries exist. It is finished, gives no next station, saves as a finished route
// and restores as one.
#include "Game/Abstraction/Station/IStationDirections.h"

namespace Game::Student {

class EmptyStationDirections final : public Abstraction::Station::IStationDirections {
public:
    void Clear() override {}
    void AddDestination(Abstraction::Station::IStationDestination*) override {}
    bool TryGetNextStation(Abstraction::Student::IStudent*, Abstraction::Station::IStudentStation*& station) override {
        station = nullptr;
        return false;
    }
    bool IsFinished() const override { return true; }
    Abstraction::Station::IStudentStation* CurrentStation() const override { return nullptr; }
    Abstraction::Station::SerializedStationDirections Serialize() override {
        Abstraction::Station::SerializedStationDirections d;
        d.isFinished = true;
        return d;
    }
    void Deserialize(const Abstraction::Station::SerializedStationDirections&,
                     Abstraction::Station::IStudentStationManager*) override {}
};

}  // namespace Game::Student
