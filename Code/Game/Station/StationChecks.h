#pragma once
// The data check's rules for the stations (academy --check-data): what each station's data must
// hold for its kind, what the station manager's rooms and itineraries must be, that every cell a
// station names is walkable, the legs its students walk (inside each station and between them,
// walked by the map's leg rule), and that the starting resources pay for the first purchase.
// Each rule is a function over plain inputs, so it can be tried on small broken data.
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/IResource.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/MapPlan.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/SideStationPaths.h"

namespace Game::Station {

// The academy's stations as the station manager's scene fields give them.
struct StationSetup {
    // Index = the rank the room teaches; null where a station has no data.
    std::vector<Data::StudentStationData*> mainRooms;
    std::vector<Data::StudentStationData*> sideRooms;
    int32_t midExamIndex = 0;
    const SideStationPaths* itineraries = nullptr;
    std::vector<Engine::Core::Vec3Int> goBeforeLeaveOnSecondFloor;
};

class StudentStationManager;
// The setup the manager's scene fields give (the scene built, not created).
StationSetup SetupOf(StudentStationManager& manager);

// Where a station's students stand, worked out from its data the way its queue and seats do.
struct StationCells {
    struct Line {
        Engine::Core::Vec3Int entrance{};
        // Front first.
        std::vector<Engine::Core::Vec3Int> places;
    };
    // Where every arriving student walks first.
    Engine::Core::Vec3Int entrance{};
    // One line for a single queue, one per seat for per-seat queues.
    std::vector<Line> lines;
    // The first MaxSeats seat cells (fewer when the layout has fewer).
    std::vector<Engine::Core::Vec3Int> seats;
};
StationCells CellsOf(const Data::StudentStationData& data);
// Every cell of a station (its entrance, queue places, seats and path cells) with the field it
// comes from.
std::vector<std::pair<Engine::Core::Vec3Int, std::string>> NamedCells(const Data::StudentStationData& data);

// "Stations/Classroom1.json Station.Classroom1": the file and the asset, for the reports.
std::string Where(const Data::StudentStationData& data);

// The rules of one station's data for its kind: processing-time slots and tables, times above 0
// after the reduction and every upgrade, seats, seat table and multiplier, queue.
std::vector<std::string> CheckStationData(Data::StudentStationData& data);
// The rules of the rooms together: every main room promotes, the exams and their types, the
// Registration Desk, itineraries naming side rooms.
std::vector<std::string> CheckStationSetup(const StationSetup& setup);
// Every cell the stations and itineraries name is walkable.
std::vector<std::string> CheckStationCells(const StationSetup& setup,
                                           const std::function<bool(Engine::Core::Vec3Int)>& walkable);

// The stations against the map: the main rooms are the room plan's, in its order, each
// station's seats stand inside its planned room, and the map has a picture state for each
// level the main rooms open (the level starts at 1 and rises with every main room whose first
// seat is bought).
std::vector<std::string> CheckStationsOnMap(const StationSetup& setup, const Map::MapPlan& plan, size_t pictureStates);
// Every cell of a station is open (its map level, levelOf) by the time the station can be
// bought or visited: main room i by level i (the level after the rooms before it), the side
// rooms by the level after the mid exam, from which students visit them.
std::vector<std::string> CheckStationLevels(const StationSetup& setup,
                                            const std::function<int32_t(Engine::Core::Vec3Int)>& levelOf);

// What the students walk besides the stations: the spawn path's end, the exit cells, and which
// cells lie on the second floor (whose leave first walks the manager's way down).
struct StationWalks {
    const Engine::Core::Vec3Int* spawnEnd = nullptr;
    std::vector<Engine::Core::Vec3Int> exitCells;
    std::function<bool(Engine::Core::Vec3Int)> secondFloor;
};
// Legs collected once each (a leg to where the walker stands is none).
struct LegList {
    std::vector<DataCheck::Leg>& legs;
    std::set<std::pair<Engine::Core::Vec3Int, Engine::Core::Vec3Int>> seen;

    void Add(Engine::Core::Vec3Int from, Engine::Core::Vec3Int to, const std::string& what);
    // from, then each cell in turn; the last cell reached.
    Engine::Core::Vec3Int Chain(Engine::Core::Vec3Int from, std::span<const Engine::Core::Vec3Int> cells,
                                const std::string& what);
};

// The legs inside every station and between them, each once.
void StationLegs(const StationSetup& setup, const StationWalks& walks, std::vector<DataCheck::Leg>& legs);

// A purchase in gold open at the first start.
struct Purchase {
    uint64_t cost = 0;
    std::string what;
};
// The station purchases open at the first start in the given resource: the next seat, time,
// level, booster and experience level of every station unlocked by default, and the unlock of
// every locked side room.
std::vector<Purchase> OpeningPurchases(const StationSetup& setup, const Abstraction::IResource* gold);
// The autoplay's first purchase (the next main room when the starting gold pays for it, else the
// cheapest purchase costing at most a tenth of that room's price) must be paid by startingGold.
std::vector<std::string> CheckFirstPurchase(const StationSetup& setup, uint64_t startingGold,
                                            const std::vector<Purchase>& purchases);

void RegisterStationChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station
