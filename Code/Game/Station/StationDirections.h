#pragma once
// A student's route: the side rooms it still has to visit, in order. Each routing takes the
// next step whose station is open: a step whose station's queue is full goes to its open
// fall-back; a step whose station is locked (or missing) is skipped with its cells. A route
// with no step left is finished, and the student goes back to the main rooms by its rank.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game/Abstraction/Station/IStationDestination.h"
#include "Game/Abstraction/Station/IStationDirections.h"
#include "Game/Station/BasicStationDestination.h"

namespace Game::Station {

class StationDirections final : public Abstraction::Station::IStationDirections {
public:
    StationDirections();
    ~StationDirections() override;

    // Removes every step; IsFinished and CurrentStation keep their values until the next routing.
    void Clear() override;
    // A finished route stays finished only while the new step lies behind the next one to take.
    void AddDestination(Abstraction::Station::IStationDestination* destination) override;
    bool TryGetNextStation(Abstraction::Student::IStudent* student,
                           Abstraction::Station::IStudentStation*& studentStation) override;
    bool IsFinished() const override { return isFinished; }
    Abstraction::Station::IStudentStation* CurrentStation() const override { return currentStation; }
    Abstraction::Station::SerializedStationDirections Serialize() override;
    // A saved step naming neither a station nor a fall-back the manager knows is dropped with a
    // warning. A saved current station that is not known leaves CurrentStation empty (the
    // manager frees a student waiting there).
    void Deserialize(const Abstraction::Station::SerializedStationDirections& data,
                     Abstraction::Station::IStudentStationManager* studentStationManager) override;

    int32_t PathIndex() const { return pathIndex; }
    size_t StepCount() const { return destinations.size(); }
    // The saved current station was not found at the last restore.
    bool CurrentStationMissing() const { return currentStationMissing; }

private:
    std::vector<Abstraction::Station::IStationDestination*> destinations;
    // The steps of a restored route (the itineraries' own steps belong to the scene).
    std::vector<std::unique_ptr<BasicStationDestination>> owned;
    int32_t pathIndex = 0;
    bool isFinished = true;
    bool currentStationMissing = false;
    Abstraction::Station::IStudentStation* currentStation = nullptr;
};

}  // namespace Game::Station
