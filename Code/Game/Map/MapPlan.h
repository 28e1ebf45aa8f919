#pragma once
// The rooms of the academy as the map file lays them out: the object layer "Rooms" holds one
// rectangle per room, aligned to the cells, with these custom properties:
//   kind (string)           "main" (a main room; index is its rank), "side", "area" (a hall,
//                           a corridor, stairs)
//   index (int)             a main room's rank; -1 otherwise
//   floor (string)          "first" or "second"
//   level (int)             the map level from which the room is open
//   queueEntrance (string)  "x,y": where its station's queue is entered, if planned
//   exit (string)           "x,y": where a student stands when it has walked out of the room
// Stations are placed inside these rectangles; the planned points are the ends of the legs
// the data check walks until stations give their own. The object layer "Paths" holds planned
// paths as polylines whose points lie on the cells they name.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/World/MapFiles.h"
#include "Game/Abstraction/CellFloor.h"

namespace Game::Map {

struct PlannedRoom {
    std::string name;
    std::string kind;
    int32_t index = -1;
    Abstraction::CellFloor floor = Abstraction::CellFloor::FirstFloor;
    int32_t level = 1;
    // Inclusive corners in cell ids: min.x <= x <= max.x and min.y <= y <= max.y.
    Engine::Core::Vec2Int min{};
    Engine::Core::Vec2Int max{};
    std::optional<Engine::Core::Vec3Int> queueEntrance;
    std::optional<Engine::Core::Vec3Int> exit;

    bool Contains(Engine::Core::Vec3Int cell) const {
        return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
    }
};

// A path drawn as a polyline in the layer "Paths", its points on the cells it names.
struct PlannedPath {
    std::string name;
    std::vector<Engine::Core::Vec3Int> cells;
};

struct MapPlan {
    std::vector<PlannedRoom> rooms;
    std::vector<PlannedPath> paths;

    // The main rooms by index (rooms without an index are left out), in index order.
    std::vector<const PlannedRoom*> MainRooms() const;
    const PlannedRoom* Find(const std::string& name) const;
    const PlannedPath* FindPath(const std::string& name) const;

    // Reads the "Rooms" and "Paths" layers; an empty plan when the map has none. Throws
    // Engine::Assets::LoadError for a room that is not a rectangle on the cells.
    static MapPlan Read(const Engine::World::LoadedMap& map);
};

}  // namespace Game::Map
