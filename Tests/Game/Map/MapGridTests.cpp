// The map grid built from the Path and PoopMap layers, as the map file fills them.
#include <gtest/gtest.h>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/WorldTileMaps.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Map/MapCellBuilder.h"
#include "Game/Map/MapPlan.h"
#include "Game/Map/MapProgression.h"
#include "Game/Map/MapTestSupport.h"
#include "Game/Map/TilemapManager.h"

namespace {

using Engine::Core::Color;
using Engine::Core::Matrix4x4;
using Engine::Core::Vec3Int;
using Engine::World::TileChangeData;
using Game::Abstraction::CellFloor;
using Game::Abstraction::WorldTileMaps;
using Game::Map::CellCenterOffset;
using Game::Map::MapCellBuilder;

// The builder on hand-made layers: every rule of the cell table in one place.
class CellBuild : public ::testing::Test {
protected:
    // Both tilemaps are children of the grid object, and the builder input points at the same maps
    // that the tests fill through path and poop. No tile is placed here, so a test that adds none
    // builds only unwalkable cells at the default depth.
    CellBuild() {
        auto& scene = app.CreateScene("cells");
        auto& gridObject = scene.CreateObject("Grid");
        input.grid = &gridObject.AddComponent<Engine::World::Grid>();
        input.path = path = &scene.CreateObject("Path", &gridObject).AddComponent<Engine::World::Tilemap>();
        input.poopMap = poop = &scene.CreateObject("PoopMap", &gridObject).AddComponent<Engine::World::Tilemap>();
        // Half-open and used for x and y alike: -2 is the first index and 3 is excluded, which
        // gives 5 by 5 cells.
        input.searchRange = {-2, 3};
        input.defaultCellZ = -3;
    }
    // The z argument goes into the tile's transform, not its cell. The builder reads it by the
    // cell's own z: on a Path tile at z 0 it is the progression level, on one at z 1 it is the
    // depth of the cell's centre.
    void Put(Engine::World::Tilemap* map, Vec3Int at, Color color = Color::White(), float z = 0) {
        map->SetTile(TileChangeData{at, &tile, color, Matrix4x4::Translate({0, 0, z})});
    }
    // Each build replaces the contents of cells, so a reference returned earlier must not be used
    // after another call. Tests that check several cells build once and read the others from cells
    // directly.
    const Game::Abstraction::MapCell& Build(Vec3Int id) {
        std::string error;
        EXPECT_TRUE(MapCellBuilder::Build(input, cells, error)) << error;
        return cells.at(id);
    }

    Engine::Core::Application app;
    Engine::World::Tile tile{"path", nullptr};
    Engine::World::Tilemap* path = nullptr;
    Engine::World::Tilemap* poop = nullptr;
    MapCellBuilder::Input input;
    MapTests::CellMap cells;
};

TEST_F(CellBuild, TheSearchRangeBoundsBothAxes) {
    std::string error;
    ASSERT_TRUE(MapCellBuilder::Build(input, cells, error));
    EXPECT_EQ(cells.size(), 25u);
    EXPECT_TRUE(cells.count({-2, -2, 0}));
    EXPECT_TRUE(cells.count({2, 2, 0}));
    EXPECT_FALSE(cells.count({3, 0, 0}));
    // Start equal to end is an empty range, not an error: the build succeeds, and the 25 cells of
    // the build before are gone.
    input.searchRange = {3, 3};
    ASSERT_TRUE(MapCellBuilder::Build(input, cells, error));
    EXPECT_TRUE(cells.empty());
}

// The tile at z 1 only gives a height to a path tile at z 0 of the same x and y. Alone it is
// ignored: the cell stays unwalkable and its depth stays at the default -3 instead of becoming 4.
TEST_F(CellBuild, AHeightTileWithoutAPathTileMakesNoCell) {
    Put(path, {1, 1, 1}, Color::White(), 4);
    const auto& c = Build({1, 1, 0});
    EXPECT_FALSE(c.isWalkable);
    EXPECT_EQ(c.progression, 0);
    EXPECT_FLOAT_EQ(c.cellCenter.z, -3);
}

TEST_F(CellBuild, AHeightTileSetsTheCentresDepth) {
    Put(path, {1, 1, 0});
    Put(path, {1, 1, 1}, Color::White(), 4);
    const auto& c = Build({1, 1, 0});
    EXPECT_TRUE(c.isWalkable);
    // The height replaces the default depth rather than adding to it: 4, not -3 + 4 = 1. The x of
    // the centre still comes from the grid.
    EXPECT_FLOAT_EQ(c.cellCenter.z, 4);
    EXPECT_FLOAT_EQ(c.cellCenter.x, input.grid->GetCellCenterWorld({1, 1, 0}).x);
}

// A depth put in the tile's transform and the progression level expected from it.
struct Progression {
    float z;
    int32_t level;
};
class CellProgression : public CellBuild, public ::testing::WithParamInterface<Progression> {};

// Truncation goes toward zero, so -0.5 gives 0 and -1.5 gives -1, where rounding down would give
// -1 and -2. A depth too large for the level's type, such as 1e20, is held at INT32_MAX; a bare
// cast of such a float to an integer is undefined in C++.
TEST_P(CellProgression, IsTheTransformsDepthTruncated) {
    Put(path, {0, 0, 0}, Color::White(), GetParam().z);
    EXPECT_EQ(Build({0, 0, 0}).progression, GetParam().level);
}
INSTANTIATE_TEST_SUITE_P(Levels, CellProgression,
                         ::testing::Values(Progression{2.7f, 2}, Progression{-0.5f, 0}, Progression{-1.5f, -1},
                                           Progression{11, 11}, Progression{1e20f, INT32_MAX}));

TEST_F(CellBuild, TheSecondFloorColourIsMatchedClosely) {
    Put(path, {0, 0, 0}, MapCellBuilder::DefaultSecondFloorColor);
    Color near = MapCellBuilder::DefaultSecondFloorColor;
    // A shift of 0.01 in one channel is already too far, so the tile counts as first floor.
    // Whatever tolerance the match has must stay below that.
    near.g += 0.01f;
    Put(path, {1, 0, 0}, near);
    Put(path, {2, 0, 0});
    EXPECT_EQ(Build({0, 0, 0}).floor, CellFloor::SecondFloor);
    EXPECT_EQ(cells.at({1, 0, 0}).floor, CellFloor::FirstFloor);
    EXPECT_EQ(cells.at({2, 0, 0}).floor, CellFloor::FirstFloor);
}

// The mess rule looks at the PoopMap alone and not at the path: (-1, -1) has no path and (1, 1)
// has one, yet both are forbidden, while (0, 0) with only a path tile is allowed.
TEST_F(CellBuild, MessIsForbiddenWhereverThePoopMapHasATile) {
    Put(poop, {-1, -1, 0});
    Put(path, {0, 0, 0});
    Put(path, {1, 1, 0});
    Put(poop, {1, 1, 0});
    EXPECT_FALSE(Build({-1, -1, 0}).canPoop);
    EXPECT_FALSE(cells.at({-1, -1, 0}).isWalkable);
    EXPECT_TRUE(cells.at({0, 0, 0}).canPoop);
    EXPECT_FALSE(cells.at({1, 1, 0}).canPoop);
}

TEST_F(CellBuild, OffsetsMoveCentresOfZeroDepthIdsOnly) {
    // Offsets are looked up by the full cell id. Built cells have z 0, so the entry for (1, 1, 1)
    // matches none of them and must not leak to (1, 1, 0).
    const std::vector<CellCenterOffset> offsets{{{0, 0, 0}, {0.1f, 0.2f, 0.3f}}, {{1, 1, 1}, {5, 5, 5}}};
    input.offsets = offsets;
    const auto plain = input.grid->GetCellCenterWorld({0, 0, 0});
    const auto& c = Build({0, 0, 0});  // unwalkable, still moved
    EXPECT_FLOAT_EQ(c.cellCenter.x, plain.x + 0.1f);
    // The offset is added after the default depth is chosen: -3 + 0.3 = -2.7.
    EXPECT_FLOAT_EQ(c.cellCenter.z, -3 + 0.3f);
    EXPECT_FLOAT_EQ(cells.at({1, 1, 0}).cellCenter.x, input.grid->GetCellCenterWorld({1, 1, 0}).x);
}

TEST_F(CellBuild, AnOffsetGivenTwiceBuildsNothingAndNamesTheCell) {
    Put(path, {0, 0, 0});
    // The repeated cell stands first and last with another entry between, so the check cannot rely
    // on neighbours. The two offsets differ, and neither is picked over the other.
    const std::vector<CellCenterOffset> offsets{{{2, -1, 0}, {}}, {{0, 0, 0}, {}}, {{2, -1, 0}, {1, 0, 0}}};
    input.offsets = offsets;
    // A leftover cell from outside the search range shows that a refused build clears the map
    // instead of leaving old cells behind.
    cells.emplace(Vec3Int(9, 9, 0), Game::Abstraction::MapCell{});
    std::string error;
    EXPECT_FALSE(MapCellBuilder::Build(input, cells, error));
    EXPECT_TRUE(cells.empty());
    EXPECT_NE(error.find("(2, -1, 0)"), std::string::npos);
}

// The whole chain: a map file, the loader, the map manager's initialisation.
TEST(MapManager, BuildsTheCellsFromTheMapFileAndHidesTheDataLayers) {
    // Three columns by three rows, with column 0, row 0 at cell (1, 1). Layer data runs row by
    // row, so index 4 is column 1, row 1, which is cell (0, 0).
    auto map = MapTests::DataMap(3, 3, 1, 1);
    auto& path = MapTests::AddLayer(map, "Path");
    // These tiles go onto the Path tilemap at z 1, where the builder looks for heights, so a level
    // and a height can share one cell.
    auto& heights = MapTests::AddLayer(map, "Path heights", "Path", 1);
    auto& noMess = MapTests::AddLayer(map, "PoopMap");
    // Column c, row r is the cell (1 - r, 1 - c).
    path[0] = 1;     // (1, 1): a plain path
    path[1] = 2;     // (1, 0): second floor, level 3
    path[4] = 5;     // (0, 0): level 2
    heights[4] = 3;  // (0, 0): height 1.5
    // Index 1 is cell (1, 0), the second-floor cell, where mess is therefore forbidden.
    noMess[1] = 4;
    MapTests::World world(map, -1, 2);
    auto* manager = world.manager;
    ASSERT_TRUE(manager);
    // Creating the scene does not build the grid; the cells appear only once Initialize runs.
    EXPECT_TRUE(manager->MapCells().empty());

    auto* driver = &world.app.CurrentScene()->CreateObject("Driver").AddComponent<Framework::Core::BaseComponent<>>();
    bool done = false;
    // The manager and the flag are passed as parameters because a coroutine keeps copies of its
    // parameters in its frame. Captures would live in the lambda object, a temporary that is gone
    // before the routine resumes.
    driver->StartRoutine([](Game::Map::MapManager* m, bool* d) -> Engine::Core::Routine {
        co_await m->Initialize();
        *d = true;
    }(manager, &done));
    // Built in the first step, before any frame has passed.
    EXPECT_EQ(manager->MapCells().size(), 9u);
    const auto& cells = manager->MapCells();
    EXPECT_TRUE(cells.at({1, 1, 0}).isWalkable);
    EXPECT_EQ(cells.at({1, 1, 0}).progression, 0);
    EXPECT_FLOAT_EQ(cells.at({1, 1, 0}).cellCenter.z, -3);
    EXPECT_EQ(cells.at({1, 0, 0}).floor, CellFloor::SecondFloor);
    EXPECT_EQ(cells.at({1, 0, 0}).progression, 3);
    EXPECT_FALSE(cells.at({1, 0, 0}).canPoop);
    EXPECT_EQ(cells.at({0, 0, 0}).progression, 2);
    EXPECT_FLOAT_EQ(cells.at({0, 0, 0}).cellCenter.z, 1.5f);
    // A cell in range without a path tile still has an entry, so at finds it; it is only not
    // walkable.
    EXPECT_FALSE(cells.at({-1, -1, 0}).isWalkable);

    auto* tilemaps = manager->Tilemaps();
    world.app.StepFrames(1);
    // The data layers are still active after one frame and are hidden by the time the routine
    // finishes in the second, so initialisation spans frames although the cells are ready at once.
    EXPECT_TRUE(tilemaps->GetTilemap(WorldTileMaps::Path)->Object().ActiveSelf());
    world.app.StepFrames(1);
    EXPECT_TRUE(done);
    for (auto kind : {WorldTileMaps::Path, WorldTileMaps::Planning, WorldTileMaps::PoopMap})
        EXPECT_FALSE(tilemaps->GetTilemap(kind)->Object().ActiveSelf());
    for (auto kind : {WorldTileMaps::Floor, WorldTileMaps::Walls, WorldTileMaps::Props1, WorldTileMaps::Floor2,
                      WorldTileMaps::Walls2, WorldTileMaps::Props2})
        EXPECT_TRUE(tilemaps->GetTilemap(kind)->Object().ActiveSelf());
    // A value with no tilemap behind it throws instead of returning null.
    EXPECT_THROW(tilemaps->GetTilemap(static_cast<WorldTileMaps>(9)), std::out_of_range);
}

TEST(MapManager, RefusesOffsetsGivenTwiceWhenTheSceneIsCreated) {
    auto assets = CoreTests::LoadAssets(MapTests::WorldAssets);
    Engine::Core::Application app;
    Engine::Assets::SceneLoader loader(*assets, {});
    std::string scene = MapTests::WorldScene(-1, 2);
    const std::string field = "\"tilemapManager\": \"Map#TilemapManager\"";
    // The offsets are spliced in after a field of the scene text. The field must match that text
    // exactly: if it were not found, replace would throw std::out_of_range. The first entry has no
    // offset and still counts as a duplicate, and the two-number id is read with z 0, as the
    // message below shows.
    scene.replace(scene.find(field), field.size(),
                  field + R"(, "cellOffsets": [{"cellId": [4, 5]}, {"cellId": [4, 5], "offset": [0, 1]}])");
    // The loader is left without a map: the scene fails on the offsets first.
    auto built = loader.LoadText(app, scene, "World.json");
    built->Find("Grid")->SetActive(false);
    try {
        // Only adoption is inside the try block, so the offsets must be refused when the scene is
        // created and not earlier, while its text is read.
        app.AdoptScene(std::move(built));
        FAIL() << "accepted";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("cellOffsets': the cell (4, 5, 0) has more than one centre offset"),
                  std::string::npos)
            << e.what();
    }
}

TEST(MapLoader, RefusesTileProperties) {
    auto map = MapTests::DataMap(1, 1, 0, 0);
    MapTests::AddLayer(map, "Path")[0] = 1;
    // Each case replaces the tile's whole property list, so none inherits from the one before. All
    // three are refused while the world is being set up, before any test code could use the map.
    map["tilesets"][0]["tiles"][0]["properties"] =
        nlohmann::json::parse(R"([{"name": "level", "type": "float", "value": 2.5}])");
    EXPECT_THROW(MapTests::World(map, -1, 2), Engine::Assets::LoadError);
    map["tilesets"][0]["tiles"][0]["properties"] = nlohmann::json::parse(
        R"([{"name": "level", "type": "int", "value": 2}, {"name": "height", "type": "float", "value": 2}])");
    EXPECT_THROW(MapTests::World(map, -1, 2), Engine::Assets::LoadError);
    map["tilesets"][0]["tiles"][0]["properties"] =
        nlohmann::json::parse(R"([{"name": "secondFloor", "type": "int", "value": 1}])");
    EXPECT_THROW(MapTests::World(map, -1, 2), Engine::Assets::LoadError);
}

TEST(MapLoader, ReadsThePictureStatesOfTheLevels) {
    auto map = MapTests::DataMap(2, 1, 0, 0);
    MapTests::AddLayer(map, "Path");
    // One row of two columns with its origin at (0, 0), so column 1 is cell (0, -1). In Walls2 the
    // 0 means no tile, which leaves a single entry whose position must come from its column and
    // not from its place in the list.
    nlohmann::json group = nlohmann::json::parse(R"({"type": "group", "name": "Level 1", "properties": [
        {"name": "levelUp", "type": "int", "value": 2}, {"name": "cameraBoundsX", "type": "int", "value": 30},
        {"name": "cameraBoundsY", "type": "int", "value": 20}], "layers": [
        {"type": "tilelayer", "name": "Floor", "data": [1, 1]}, {"type": "tilelayer", "name": "Walls2", "data": [0, 4]}]})");
    map["layers"].push_back(group);
    // The first push stored a copy, so changing the group here turns it into a second level and
    // leaves Level 1 as it was.
    group["name"] = "Full";
    group["properties"][0]["value"] = 3;
    // nlohmann::json reads a braced list of pairs that each start with a string as an object, so
    // this appends one property object.
    group["properties"].push_back({{"name", "default"}, {"type", "bool"}, {"value", true}});
    map["layers"].push_back(group);
    MapTests::World world(map, -1, 2);
    auto* loader = world.app.CurrentScene()->FindFirst<Game::Map::MapLoader>();
    const auto states = loader->PictureStates();
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].levelUp, 2u);
    EXPECT_EQ(states[0].cameraBounds, Engine::Core::Vec2Int(30, 20));
    EXPECT_FALSE(states[0].isDefault);
    EXPECT_TRUE(states[1].isDefault);
    ASSERT_EQ(states[0].layers.size(), 2u);
    EXPECT_EQ(states[0].layers[0].tilemap, WorldTileMaps::Floor);
    EXPECT_EQ(states[0].layers[0].cells.size(), 2u);
    EXPECT_EQ(states[0].layers[1].tilemap, WorldTileMaps::Walls2);
    EXPECT_EQ(states[0].layers[1].cells.at(0).position, Vec3Int(0, -1, 0));
    // The groups paint nothing at load: the picture layers hold only the top-level layers.
    EXPECT_EQ(world.manager->Tilemaps()->GetTilemap(WorldTileMaps::Floor)->TileCount(), 0u);

    // Layer 0 is Path and layer 1 is the Level 1 group, so this renames the group's Floor. Path
    // holds data and is no picture layer; the map still loads, and the error comes only when the
    // picture states are read.
    map["layers"][1]["layers"][0]["name"] = "Path";
    MapTests::World broken(map, -1, 2);
    EXPECT_THROW(broken.app.CurrentScene()->FindFirst<Game::Map::MapLoader>()->PictureStates(),
                 Engine::Assets::LoadError);
}

// A level's state from the map file, applied by the map progression: bounds with one side of 0
// reach the camera as they stand, and a tile tinted (0, 0, 0, 0) is kept and painted white while
// any other tint stays.
TEST(MapStates, ZeroBoundsReachTheCameraAndATransparentTintIsWhite) {
    auto map = MapTests::DataMap(2, 1, 0, 0);
    // Tile ids in the tileset start at 0 and layer data starts at 1, with 0 for empty, so ids 5
    // and 6 are the 6 and 7 in the Floor data below.
    map["tilesets"][0]["tiles"].push_back(nlohmann::json::parse(
        R"({"id": 5, "properties": [{"name": "color", "type": "color", "value": "#00000000"}]})"));
    // Tiled writes colours with alpha first: 80 is the alpha, 128 of 255, and ff0000 is pure red.
    map["tilesets"][0]["tiles"].push_back(nlohmann::json::parse(
        R"({"id": 6, "properties": [{"name": "color", "type": "color", "value": "#80ff0000"}]})"));
    MapTests::AddLayer(map, "Path");
    map["layers"].push_back(nlohmann::json::parse(R"({"type": "group", "name": "Level 1", "properties": [
        {"name": "levelUp", "type": "int", "value": 2}, {"name": "cameraBoundsX", "type": "int", "value": 0},
        {"name": "cameraBoundsY", "type": "int", "value": 5}], "layers": [
        {"type": "tilelayer", "name": "Floor", "data": [6, 7]}]})"));
    MapTests::World world(map, -1, 8, R"({"name": "Progression", "components": [
        {"type": "MapProgression", "tilemapManager": "Map#TilemapManager", "mapLoader": "Grid#MapLoader"},
        {"type": "CameraController"}]})");
    auto* scene = world.app.CurrentScene();
    const auto states = scene->FindFirst<Game::Map::MapLoader>()->PictureStates();
    ASSERT_EQ(states.size(), 1u);
    ASSERT_EQ(states[0].layers.at(0).cells.size(), 2u);
    // Copies, taken before the progression paints anything, so the painted tilemap can be compared
    // with what was read from the file.
    const TileChangeData clear = states[0].layers[0].cells[0], tinted = states[0].layers[0].cells[1];
    EXPECT_EQ(clear.color, Color::White());
    EXPECT_FLOAT_EQ(tinted.color.a, 128 / 255.0f);

    auto* camera = scene->FindFirst<Game::Core::Camera::CameraController>();
    // Restoring the progression applies the level's state, which both sets the camera's bounds and
    // paints the Floor tilemap checked below.
    scene->FindFirst<Game::Map::MapProgression>()->RestoreState();
    // Width 0 and height 5 from the start cell (0, 0): the far corners are at cell (5, 0).
    const auto far = world.manager->Grid()->GetCellCenterWorld({5, 0, 0});
    // The second point lies one width away from the first, so with width 0 the two coincide.
    EXPECT_EQ(camera->Points()[1], camera->Points()[0]);
    EXPECT_FLOAT_EQ(camera->Points()[2].x, far.x);
    EXPECT_FLOAT_EQ(camera->Points()[2].y, far.y);
    const auto* floor = world.manager->Tilemaps()->GetTilemap(WorldTileMaps::Floor);
    EXPECT_EQ(floor->GetColor(clear.position), Color::White());
    EXPECT_EQ(floor->GetColor(tinted.position), tinted.color);
}

}  // namespace

namespace {

// The origin is column 0, row 0 at cell (10, 20), and a tile is 32 pixels wide and high. Rows
// lower x and columns lower y, so a room that is wide in the file is long in y on the grid.
TEST(MapPlan, ReadsRoomsOnTheCellsAndPlannedPaths) {
    auto map = MapTests::DataMap(4, 4, 10, 20);
    map["layers"].push_back(nlohmann::json::parse(R"({"type": "objectgroup", "name": "Rooms", "objects": [
        {"id": 1, "name": "Desk", "x": 32, "y": 64, "width": 64, "height": 32, "properties": [
          {"name": "kind", "type": "string", "value": "main"}, {"name": "index", "type": "int", "value": 0},
          {"name": "floor", "type": "string", "value": "second"}, {"name": "level", "type": "int", "value": 3},
          {"name": "queueEntrance", "type": "string", "value": "8,18"}]}]})"));
    map["layers"].push_back(nlohmann::json::parse(R"({"type": "objectgroup", "name": "Paths", "objects": [
        {"id": 2, "name": "Walk", "x": 16, "y": 16, "polyline": [{"x": 0, "y": 0}, {"x": 64, "y": 32}]}]})"));
    const auto loaded = Engine::World::LoadedMap::Build(Engine::World::ReadTiledMap(map.dump(), "m.tmj"), nullptr);
    const auto plan = Game::Map::MapPlan::Read(*loaded);
    ASSERT_EQ(plan.rooms.size(), 1u);
    const auto& desk = plan.rooms[0];
    // Columns 1 and 2, row 2: x = 10 - 2, y = 20 - 1 and 20 - 2.
    EXPECT_EQ(desk.min, Engine::Core::Vec2Int(8, 18));
    EXPECT_EQ(desk.max, Engine::Core::Vec2Int(8, 19));
    EXPECT_EQ(desk.floor, CellFloor::SecondFloor);
    EXPECT_EQ(desk.level, 3);
    // Unlike the room's rectangle, this property is already written as a cell and is not converted
    // from pixels.
    EXPECT_EQ(desk.queueEntrance, Vec3Int(8, 18, 0));
    EXPECT_FALSE(desk.exit);
    ASSERT_EQ(plan.MainRooms().size(), 1u);
    ASSERT_TRUE(plan.FindPath("Walk"));
    // Only the polyline's corners become cells, not those between. Points are relative to the
    // object: the second is (16 + 64, 16 + 32) = (80, 48), which is column 2, row 1, so cell (10 -
    // 1, 20 - 2).
    EXPECT_EQ(plan.FindPath("Walk")->cells, (std::vector<Vec3Int>{{10, 20, 0}, {9, 18, 0}}));

    for (const char* broken :
         {R"({"x": 10})", R"({"properties": [{"name": "queueEntrance", "type": "string", "value": "8;18"}]})",
          R"({"properties": [{"name": "floor", "type": "string", "value": "attic"}]})"}) {
        auto copy = map;
        // Each case starts from a fresh copy of the good map. The patch overwrites the members it
        // names and keeps the others, so in the first case only x changes, to 10, which is not on
        // a tile edge.
        copy["layers"][0]["objects"][0].merge_patch(nlohmann::json::parse(broken));
        const auto bad = Engine::World::LoadedMap::Build(Engine::World::ReadTiledMap(copy.dump(), "m.tmj"), nullptr);
        // The map itself is built outside the check, so the refusal must come from reading the
        // plan.
        EXPECT_THROW(Game::Map::MapPlan::Read(*bad), Engine::Assets::LoadError) << broken;
    }
}

}  // namespace
