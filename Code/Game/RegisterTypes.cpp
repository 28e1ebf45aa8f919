#include "Game/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/World/Grid.h"
#include "Engine/World/IsometricRuleTile.h"
#include "Engine/World/Tile.h"
#include "Engine/World/Tilemap.h"
#include "Engine/World/TilemapFileLoader.h"
#include "Framework/Core/RegisterTypes.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/RewardValue.h"
#include "Game/Map/AdvancedIsometricRuleTile.h"
#include "Game/Map/MapLoader.h"
#include "Game/Map/MapManager.h"
#include "Game/Map/PathManager.h"
#include "Game/Map/TilemapManager.h"
#include "Game/Student/StudentManager.h"
#include "Game/Student/StudentSpawnData.h"
#include "Game/Student/StudentSpawnIntervalManager.h"
#include "Game/Student/StudentTypeData.h"
#include "Game/Student/StudentTypeManager.h"

namespace Game {

void RegisterTypes() {
    Framework::Core::RegisterTypes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<Core::GameDatabase>("GameDatabase");
    r.RegisterComponent<Core::RewardValue>("RewardValue");
    r.RegisterAsset<Core::Data::GameplayData>("GameplayData");
    r.RegisterAsset<Core::Data::GameRegion>("GameRegion");
    r.RegisterAsset<Core::Data::ResourceData>("ResourceData");

    // The world: the grid, its tile maps and the map file, the map grid and path finding.
    r.RegisterComponent<Engine::World::Grid>("Grid");
    r.RegisterComponent<Engine::World::Tilemap>("Tilemap");
    r.RegisterComponent<Engine::World::TilemapFileLoader>("TilemapFileLoader");
    r.RegisterAsset<Engine::World::Tile>("Tile");
    r.RegisterAsset<Engine::World::IsometricRuleTile>("IsometricRuleTile");
    r.RegisterComponent<Map::MapLoader>("MapLoader");
    r.RegisterComponent<Map::TilemapManager>("TilemapManager");
    r.RegisterComponent<Map::MapManager>("MapManager");
    r.RegisterComponent<Map::PathManager>("PathManager");
    r.RegisterAsset<Map::AdvancedIsometricRuleTile>("AdvancedIsometricRuleTile");

    // Students: the manager and its pool, enrolment, and the student types.
    r.RegisterComponent<Student::StudentManager>("StudentManager");
    r.RegisterComponent<Student::StudentSpawnIntervalManager>("StudentSpawnIntervalManager");
    r.RegisterComponent<Student::StudentTypeManager>("StudentTypeManager");
    r.RegisterAsset<Student::StudentSpawnData>("StudentSpawnData");
    r.RegisterAsset<Student::StudentTypeData>("StudentTypeData");
}

}  // namespace Game
