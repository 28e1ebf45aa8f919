#pragma once
// The data check's rules for the side rooms (academy --check-data): the wandering rooms' cells
// (the bonding yard's trail, the grooming station's dog cell, enough free cells for the
// wanderers), their wander time, the legs their students walk inside them, the generation rooms'
// seats, the processing rooms' tables, and that every side room earns and lies on an itinerary
// that students past the mid exam take. Each rule is a function over plain inputs, so it can be
// tried on small broken data.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Station/Data/AdvancedGenerationStationData.h"
#include "Game/Station/StationChecks.h"

namespace Game::Station {

class StudentStationManager;

// A room whose students wander, as its station's scene fields and its data give it.
struct WanderingRoom {
    const Data::AdvancedGenerationStationData* data = nullptr;
    std::vector<Engine::Core::Vec3Int> excluded;
    // The bonding yard: its trail, walked in order (it has no free cells of its own).
    bool walksPath = false;
    std::vector<Engine::Core::Vec3Int> path;
    // The grooming station: where its entrants put their dogs down.
    std::optional<Engine::Core::Vec3Int> dogCell;
};
// The wandering rooms among the manager's side rooms, in its order.
std::vector<WanderingRoom> WanderingRoomsOf(const StudentStationManager& manager);

// The line of a wandering room's entrance queue; none for other stations.
std::optional<StationCells::Line> EntranceLineOf(const Data::StudentStationData& data);
// The cells its students wander to: the trail, or the walkable cells of its area that neither
// the seat queue, the first seat nor the scene's exclusions take.
std::vector<Engine::Core::Vec3Int> WanderCells(const WanderingRoom& room,
                                               const std::function<bool(Engine::Core::Vec3Int)>& walkable);

// The trail's cells on the map, the dog cell walkable, more free cells than wanderers, a wander
// time that no level makes negative.
std::vector<std::string> CheckWanderingRoom(const WanderingRoom& room,
                                            const std::function<bool(Engine::Core::Vec3Int)>& walkable);
// Processing rooms have a time table for each seat; generation rooms at most 12 seats.
std::vector<std::string> CheckSideRoomData(Data::StudentStationData& data);
// Every side room pays tuition and is on an itinerary of the after-mid-exam or the
// failed-after-mid-exam set, so students reach it once it is bought.
std::vector<std::string> CheckSideRoomsEarn(const StationSetup& setup);
// Inside a wandering room: into the entrance queue, from its front into the area (by the queue
// exit path and the dog cell), from any wander cell to any other (the trail: step by step), from
// the wander cells to the seat queue, and out when the room is full.
void WanderingLegs(const WanderingRoom& room, const std::function<bool(Engine::Core::Vec3Int)>& walkable,
                   const std::vector<Engine::Core::Vec3Int>& exitCells, std::vector<DataCheck::Leg>& legs);

void RegisterSideRoomChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station
