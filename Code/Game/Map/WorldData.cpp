/*
 * Assembles the world for the data checks, from the scene down to its finished cells. Build
 * settles on a scene, finds the map components, checks the layers, loads the plan and picture
 * states, then hands layers and settings to MapCellBuilder. A step that fails writes error and
 * ends the build, so members filled by later steps keep their defaults. Of keeps the result in the
 * check's context, where callers share it.
 */
#include "Game/Map/WorldData.h"

#include "Game/Abstraction/WorldTileMaps.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/GameDatabase.h"

namespace Game::Map {

// A cell the map does not hold counts as not walkable.
bool WorldData::Walkable(Engine::Core::Vec3Int cell) const {
    const auto* c = Find(cell);
    return c && c->isWalkable;
}

// The pointer leads into cells, so it lasts only as long as that entry does.
const Abstraction::MapCell* WorldData::Find(Engine::Core::Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? nullptr : &it->second;
}

namespace {

WorldData Build(DataCheck::DataCheckContext& data) {
    WorldData world;
    // The game scene holds the world once it includes the fragment; until then the fragment is
    // checked on its own.
    world.source = "Scenes/Game.json";
    world.scene = data.Scene("Game.json");
    // A scene that builds but holds no MapManager gives way to the fragment as well. The switch
    // only adds a note, so Ok() stays true unless a later step fails.
    if (!world.scene || !world.scene->FindFirst<MapManager>(true)) {
        if (!world.scene)
            world.notes.push_back("Scenes/Game.json could not be built (" + data.SceneError("Game.json") +
                                  "); the world is checked from Scenes/Parts/World.json");
        else
            world.notes.push_back(
                "Scenes/Game.json does not include Parts/World.json yet; the world is checked "
                "from the fragment on its own");
        world.source = "Scenes/Parts/World.json";
        world.scene = data.SceneFromText("Scenes/Parts/World.json",
                                         R"({"name": "World", "objects": [{"include": "Parts/World.json"}]})");
        if (!world.scene) {
            world.error = data.SceneError("Scenes/Parts/World.json");
            return world;
        }
    }
    world.mapManager = world.Find<MapManager>();
    world.loader = world.Find<MapLoader>();
    if (!world.mapManager || !world.loader) {
        world.error = world.source + " holds no " + (world.mapManager ? "MapLoader" : "MapManager");
        return world;
    }
    world.tilemaps = world.mapManager->Tilemaps();
    // The count is tested before layers are fetched by kind further down, because GetTilemap
    // throws for an index outside the list and those calls stand outside the try block.
    if (!world.tilemaps || world.tilemaps->AllTilemaps().size() != TilemapManager::LayerCount) {
        world.error = world.source + ": the TilemapManager does not hold the nine layers";
        return world;
    }
    for (auto* layer : world.tilemaps->AllTilemaps())
        if (!layer) {
            world.error = world.source + ": a layer of the TilemapManager is missing";
            return world;
        }
    // Load runs first because the plan is read from what it loaded. A std::exception from any of
    // these steps becomes the error text instead of leaving the check.
    try {
        world.loader->Load();
        world.plan = MapPlan::Read(*world.loader->Loaded());
        world.states = world.loader->PictureStates();
    } catch (const std::exception& e) {
        world.error = e.what();
        return world;
    }
    // The default height comes from the game's gameplay data: the scene's database, else the
    // one gameplay asset.
    float defaultZ = 0;
    // With neither source found, the height stays 0.
    if (auto* database = world.Find<Core::GameDatabase>(); database && database->GameplayData())
        defaultZ = database->GameplayData()->DefaultCellZPosition();
    else if (auto* gameplay = data.Assets().FindFirst<Core::Data::GameplayData>())
        defaultZ = gameplay->DefaultCellZPosition();
    MapCellBuilder::Input in;
    in.path = world.tilemaps->GetTilemap(Abstraction::WorldTileMaps::Path);
    in.poopMap = world.tilemaps->GetTilemap(Abstraction::WorldTileMaps::PoopMap);
    in.grid = world.mapManager->Grid();
    in.searchRange = world.mapManager->CellSearchRange();
    in.secondFloorColor = world.mapManager->SecondFloorColor();
    in.offsets = world.mapManager->CellOffsets();
    in.defaultCellZ = defaultZ;
    std::string error;
    if (!MapCellBuilder::Build(in, world.cells, error))
        world.error = world.source + " MapManager cellOffsets: " + error;
    return world;
}

}  // namespace

const WorldData& WorldData::Of(DataCheck::DataCheckContext& data) {
    return data.Cache<WorldData>([&] { return Build(data); });
}

}  // namespace Game::Map
