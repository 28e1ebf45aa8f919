#pragma once
// One step of a student's route: the station to visit, a fall-back taken when the station's
// queue is full, and cells to walk before going there.
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/IStationDestination.h"

namespace Game::Station {

class BasicStationDestination : public Abstraction::Station::IStationDestination {
public:
    BasicStationDestination() = default;
    BasicStationDestination(Abstraction::Station::IStudentStation* station,
                            Abstraction::Station::IStudentStation* fallback,
                            std::vector<Engine::Core::Vec3Int> goBefore)
        : studentStation(station), fallbackStudentStation(fallback), goBefore(std::move(goBefore)) {}

    // The names of the station and the fall-back (empty for none) and the cells.
    Abstraction::Station::SerializedStationDestination Serialize() override;
    std::span<const Engine::Core::Vec3Int> GoBefore() const override { return goBefore; }
    Abstraction::Station::IStudentStation* Station() const override { return studentStation; }
    Abstraction::Station::IStudentStation* FallBackStation() const override { return fallbackStudentStation; }
    // The station, or the fall-back, exists and is unlocked.
    bool IsValid() const;

protected:
    Abstraction::Station::IStudentStation* studentStation = nullptr;
    Abstraction::Station::IStudentStation* fallbackStudentStation = nullptr;
    std::vector<Engine::Core::Vec3Int> goBefore;
};

}  // namespace Game::Station
