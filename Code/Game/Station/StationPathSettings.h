#pragma once
// The fixed cell paths of a station: from the queue's front to each seat (after the queue exit
// path), out of the room after a lesson, and out after giving up when the room has a path of
// its own for that.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/Station/IStudentStationPathSettings.h"
#include "Game/Station/PathToSeat.h"

namespace Game::Station {

class StationPathSettings final : public Abstraction::Station::IStudentStationPathSettings {
public:
    template <class V>
    void Fields(V& v) {
        v("stationExitPath", stationExitPath)("customGiveUpExitPath", customGiveUpExitPath)(
            "giveUpExitPath", giveUpExitPath)("queueExitPath", queueExitPath)("pathToSeats", pathToSeats);
    }

    // Empty for a seat without a path.
    std::span<const Engine::Core::Vec3Int> GetPathToSeat(int32_t seatIndex) override;
    const std::vector<Engine::Core::Vec3Int>& StationExitPath() const override { return stationExitPath; }
    // Empty unless the room has its own give-up path.
    const std::vector<Engine::Core::Vec3Int>& GiveUpStationExitPath() const override;
    const std::vector<Engine::Core::Vec3Int>& QueueExitPath() const override { return queueExitPath; }
    const std::vector<PathToSeat>& PathToSeats() const { return pathToSeats; }
    std::span<const Engine::Core::Vec3Int> PathToSeatOf(int32_t seatIndex) const;

    void SetStationExitPath(std::vector<Engine::Core::Vec3Int> p) { stationExitPath = std::move(p); }
    void SetQueueExitPath(std::vector<Engine::Core::Vec3Int> p) { queueExitPath = std::move(p); }
    void SetGiveUpExitPath(std::vector<Engine::Core::Vec3Int> p) {
        customGiveUpExitPath = true;
        giveUpExitPath = std::move(p);
    }
    void SetPathToSeats(std::vector<PathToSeat> p) { pathToSeats = std::move(p); }

private:
    std::vector<Engine::Core::Vec3Int> stationExitPath;
    bool customGiveUpExitPath = false;
    std::vector<Engine::Core::Vec3Int> giveUpExitPath;
    std::vector<Engine::Core::Vec3Int> queueExitPath;
    std::vector<PathToSeat> pathToSeats;
};

}  // namespace Game::Station
