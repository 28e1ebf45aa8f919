// Map files of the Tiled editor: what is read, what is refused (with the file, the layer or
// tileset and the member named), the mapping of columns and rows onto cells, and the filling of
// a grid's tile maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LoadError.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/World/Grid.h"
#include "Engine/World/MapFiles.h"
#include "Engine/World/TiledMap.h"
#include "Engine/World/TilemapFileLoader.h"
#include "Support/TempFolder.h"

using Engine::Assets::LoadError;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Engine::World::LoadedMap;
using Engine::World::ReadTiledMap;
using Engine::World::TiledLayer;
using Json = nlohmann::json;

namespace {

// A 3 x 2 isometric map: tileset "Data" with tiles 0 (floor, tinted) and 1 (wall, an image).
Json SmallMap() {
    // A tile's id in a layer is firstgid plus its id in the tileset, so 1 is the floor, 2 the wall
    // and 0 an empty cell. Cells run row by row, so entry n lies at column n % 3, row n / 3: the
    // top-level Floor layer has the floor at (0, 0) and (2, 1) and the wall at (2, 0). Many
    // expected values below are worked out from these numbers, so a change here must be carried
    // into them.
    return Json::parse(R"({
      "type": "map", "orientation": "isometric", "width": 3, "height": 2, "tilewidth": 64, "tileheight": 32,
      "infinite": false, "tiledversion": "1.10.2", "renderorder": "right-down",
      "properties": [{"name": "originX", "type": "int", "value": 5}, {"name": "originY", "type": "int", "value": -2}],
      "tilesets": [{"firstgid": 1, "name": "Data", "tilecount": 2, "columns": 0, "tiles": [
        {"id": 0, "image": "../Art/floor.svg", "properties": [{"name": "color", "type": "color", "value": "#80ff0000"}]},
        {"id": 1, "image": "../Art/wall.svg", "type": "Wall"}]}],
      "layers": [
        {"type": "tilelayer", "name": "Floor", "width": 3, "height": 2, "data": [1, 0, 2, 0, 0, 1]},
        {"type": "group", "name": "Level 1", "layers": [
          {"type": "tilelayer", "name": "Floor", "width": 3, "height": 2, "data": [0, 0, 0, 0, 0, 0]}]},
        {"type": "objectgroup", "name": "Rooms", "objects": [
          {"id": 1, "name": "Lobby", "x": 32, "y": 0, "width": 64, "height": 32,
           "properties": [{"name": "kind", "type": "string", "value": "area"}]}]}
      ]})");
}

// Tests edit the map as a JSON tree and then turn it back into text, because ReadTiledMap takes
// the text of a file and not a parsed tree.
std::string Read(const Json& j) {
    return j.dump();
}

TEST(TiledMapReader, ReadsLayersTilesetsAndProperties) {
    const auto map = ReadTiledMap(Read(SmallMap()), "Maps/Small.tmj");
    EXPECT_EQ(map.label, "Maps/Small.tmj");
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.properties.Int("originX"), 5);
    ASSERT_EQ(map.tilesets.size(), 1u);
    EXPECT_EQ(map.tilesets[0].tiles[1].className, "Wall");
    const auto color = map.tilesets[0].tiles[0].properties.Color("color");
    ASSERT_TRUE(color);
    // The colour text puts alpha first: in #80ff0000 the 80 is hexadecimal for 128, giving 128 /
    // 255, and ff is full red.
    EXPECT_FLOAT_EQ(color->a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(color->r, 1.0f);
    // The group counts as one layer here; the layer inside it, also named Floor, is reached
    // through Child. Layer("Floor") must therefore give the top-level one, whose third id is 2
    // where the nested layer has 0.
    ASSERT_EQ(map.layers.size(), 3u);
    const TiledLayer* floor = map.Layer("Floor");
    ASSERT_TRUE(floor);
    ASSERT_EQ(floor->chunks.size(), 1u);
    EXPECT_EQ(floor->chunks[0].gids[2], 2u);
    EXPECT_EQ(map.Layer("Level 1")->kind, TiledLayer::Kind::Group);
    EXPECT_TRUE(map.Layer("Level 1")->Child("Floor"));
    EXPECT_DOUBLE_EQ(map.Layer("Rooms")->objects[0].width, 64);
}

TEST(TiledMapReader, ReadsBase64AndChunkedLayers) {
    Json j = SmallMap();
    // Little-endian ids 1, 0, 2, 0, 0, 1.
    j["layers"][0]["encoding"] = "base64";
    // Six ids of four bytes make 24 bytes, which base64 writes as 32 characters without padding. A
    // replacement string must keep that length, since the layer still has 3 x 2 cells.
    j["layers"][0]["data"] = "AQAAAAAAAAACAAAAAAAAAAAAAAABAAAA";
    EXPECT_EQ(ReadTiledMap(Read(j), "m.tmj").Layer("Floor")->chunks[0].gids, (std::vector<uint32_t>{1, 0, 2, 0, 0, 1}));

    Json inf = SmallMap();
    inf["infinite"] = true;
    // An infinite map stores its cells in chunks, each with its own position and size, so the
    // single data array goes away.
    inf["layers"][0].erase("data");
    inf["layers"][0]["chunks"] = Json::parse(R"([{"x": -16, "y": 16, "width": 2, "height": 1, "data": [2, 1]}])");
    // The nested layer is left with neither data nor chunks, and the map must still be read.
    inf["layers"][1]["layers"][0].erase("data");
    const auto map = ReadTiledMap(Read(inf), "m.tmj");
    const auto& chunk = map.Layer("Floor")->chunks.at(0);
    EXPECT_EQ(chunk.x, -16);
    EXPECT_EQ(chunk.y, 16);
    EXPECT_EQ(chunk.gids, (std::vector<uint32_t>{2, 1}));
}

struct Refusal {
    const char* name;
    // A merge patch replaces an array as a whole and merges objects key by key. A patch with
    // "layers" thus drops all of SmallMap's layers, while width 3 and height 2 stay unless they
    // are patched too.
    const char* patch;  // a JSON merge patch applied to SmallMap
    // Empty when the error concerns a member of the map itself rather than of a layer or a
    // tileset.
    const char* where;  // the object the error names
    const char* member;
    // Looked for as a part of the error's message, so the rest of the wording may change.
    const char* message;
};

class TiledMapRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(TiledMapRefusal, NamesWhatIsWrong) {
    Json j = SmallMap();
    j.merge_patch(Json::parse(GetParam().patch));
    try {
        ReadTiledMap(Read(j), "Maps/Small.tmj");
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Maps/Small.tmj");
        EXPECT_EQ(e.ObjectName(), GetParam().where);
        EXPECT_EQ(e.Field(), GetParam().member);
        EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
    }
}

// The lambda at the end turns a case's name into the test's suffix, which GoogleTest needs to be
// unique and alphanumeric. ShortData and NegativeId give no layer size, so the map's 3 x 2 = 6
// cells apply. Indices in a member count from 0: data[2] is the third id, -3. HugeMap asks for
// 100000 x 100000 = 10,000,000,000 cells, more than 32 bits can count.
INSTANTIATE_TEST_SUITE_P(
    Files, TiledMapRefusal,
    ::testing::Values(
        Refusal{"Orthogonal", R"({"orientation": "orthogonal"})", "", "orientation", "isometric"},
        Refusal{"ExternalTileset", R"({"tilesets": [{"firstgid": 1, "source": "Data.tsj"}]})", "tilesets[0]", "source",
                "embed"},
        Refusal{"Compressed", R"({"layers": [{"type": "tilelayer", "name": "F", "compression": "zlib", "data": ""}]})",
                "layer \"F\"", "compression", "not supported"},
        Refusal{"ShortData", R"({"layers": [{"type": "tilelayer", "name": "F", "data": [1, 2]}]})", "layer \"F\"",
                "data", "2 tile ids for 6 cells"},
        Refusal{"NegativeId", R"({"layers": [{"type": "tilelayer", "name": "F", "data": [1, 2, -3, 0, 0, 0]}]})",
                "layer \"F\"", "data[2]", "expected a tile id"},
        Refusal{"BadBase64",
                R"({"layers": [{"type": "tilelayer", "name": "F", "encoding": "base64", "data": "A*=="}]})",
                "layer \"F\"", "data", "base64"},
        Refusal{"BadColour", R"({"properties": [{"name": "tint", "type": "color", "value": "red"}]})", "",
                "properties[0].value", "colour"},
        Refusal{
            "TwiceNamedProperty",
            R"({"properties": [{"name": "a", "type": "int", "value": 1}, {"name": "a", "type": "int", "value": 2}]})",
            "", "properties[1].name", "given twice"},
        Refusal{"UnknownPropertyType", R"({"properties": [{"name": "a", "type": "vector", "value": 1}]})", "",
                "properties[0].type", "unknown property type"},
        Refusal{"UnknownLayerType", R"({"layers": [{"type": "terrain", "name": "T"}]})", "layer \"T\"", "type",
                "unknown layer type"},
        Refusal{"HugeMap", R"({"width": 100000, "height": 100000})", "", "width", "too large"},
        Refusal{
            "SharedFirstIds",
            R"({"tilesets": [{"firstgid": 1, "name": "A", "tiles": []}, {"firstgid": 1, "name": "B", "tiles": []}]})",
            "", "tilesets", "share their first id"}),
    [](const auto& info) { return std::string(info.param.name); });

// The three texts fail at different depths: one breaks off in the middle of its JSON, one is valid
// JSON but an array, one is an object of another type. Each must end in a LoadError, so a caller
// need not catch the JSON library's own exceptions.
TEST(TiledMapReader, RefusesTextThatIsNotAMap) {
    EXPECT_THROW(ReadTiledMap("{\"type\": \"map\", ", "m.tmj"), LoadError);
    EXPECT_THROW(ReadTiledMap("[1, 2]", "m.tmj"), LoadError);
    EXPECT_THROW(ReadTiledMap(R"({"type": "tileset"})", "m.tmj"), LoadError);
}

TEST(LoadedMap, ColumnsAndRowsMapOntoCellsWithTheOrigin) {
    const auto loaded = LoadedMap::Build(ReadTiledMap(Read(SmallMap()), "Maps/Small.tmj"), nullptr);
    // originX 5, originY -2: x = 5 - row, y = -2 - column.
    EXPECT_EQ(loaded->CellOf(0, 0), Vec3Int(5, -2, 0));
    // Column 2, row 1 gives x = 5 - 1 = 4 and y = -2 - 2 = -4; the third argument becomes the
    // cell's z. The two lookups below undo this: column = -2 - (-4) = 2 and row = 5 - 4 = 1.
    EXPECT_EQ(loaded->CellOf(2, 1, 1), Vec3Int(4, -4, 1));
    EXPECT_EQ(loaded->ColumnOf({4, -4, 0}), 2);
    EXPECT_EQ(loaded->RowOf({4, -4, 0}), 1);
}

TEST(LoadedMap, TheEditorsPictureIsTheGridsPicture) {
    // In the editor a tile one column further is drawn half a tile right and down, one row
    // further half a tile left and down. On the grid the same cells must lie the same way.
    const auto loaded = LoadedMap::Build(ReadTiledMap(Read(SmallMap()), "Maps/Small.tmj"), nullptr);
    const Engine::World::IsometricLayout layout;
    // Takes the direction from the centre of column 1, row 1 to another cell. Dividing by the
    // length leaves the size of a cell out of the comparison.
    auto step = [&](int dc, int dr) {
        const Vec3 d =
            layout.CellCenterLocal(loaded->CellOf(1 + dc, 1 + dr)) - layout.CellCenterLocal(loaded->CellOf(1, 1));
        return d / d.Length();
    };
    // One column further lowers the cell's y by one, which moves the centre by (0.5, -0.25);
    // divided by its length of about 0.559 that is (0.894, -0.447). One row further lowers x
    // instead and moves it by (-0.5, -0.25). World y grows upwards, so a negative y means down on
    // the screen.
    const Vec3 column = step(1, 0);
    EXPECT_NEAR(column.x, 0.894f, 1e-3f);
    EXPECT_NEAR(column.y, -0.447f, 1e-3f);
    const Vec3 row = step(0, 1);
    EXPECT_NEAR(row.x, -0.894f, 1e-3f);
    EXPECT_NEAR(row.y, -0.447f, 1e-3f);
}

TEST(LoadedMap, TilesComeFromTheTilesetOrFromTileAssets) {
    Engine::Assets::TypeRegistry::Instance().RegisterAsset<Engine::World::Tile>("Tile");
    Engine::Assets::AssetDatabase assets;
    assets.LoadText(R"({"type": "Tile", "name": "QueueTile", "sprite": "Art/queue.svg"})", "tiles.json");
    assets.Resolve();
    Json j = SmallMap();
    // Gives the wall, tile 1 of the set, a property naming a tile asset, which then takes the
    // place of a tile made from the wall's image.
    j["tilesets"][0]["tiles"][1]["properties"] =
        Json::parse(R"([{"name": "tile", "type": "string", "value": "QueueTile"}])");
    const auto loaded = LoadedMap::Build(ReadTiledMap(Read(j), "Maps/Small.tmj"), &assets);
    const auto* floor = loaded->Find(1);
    ASSERT_TRUE(floor);
    // A tile made from the tileset is named after the set and its id there. Its image path is
    // resolved against the map's folder: Maps/ plus ../Art/floor.svg gives Art/floor.svg.
    EXPECT_EQ(floor->tile->Name(), "Data:0");
    ASSERT_TRUE(floor->tile->Sprite());
    EXPECT_EQ(floor->tile->Sprite()->Path(), "Art/floor.svg");
    // The flip flag is carried in the id itself and must be ignored when the tile is looked up.
    // Comparing pointers shows that the map refers to the database's own tile, not to a copy.
    EXPECT_EQ(loaded->Find(2 | Engine::World::TiledGid::FlippedHorizontally)->tile,
              assets.Find<Engine::World::Tile>("QueueTile"));
    // The set has two tiles from id 1 on, so 3 is the first id past its end.
    EXPECT_EQ(loaded->Find(3), nullptr);

    // A name the database does not hold must stop the build, not leave the id without a tile.
    j["tilesets"][0]["tiles"][1]["properties"][0]["value"] = "Missing";
    EXPECT_THROW(LoadedMap::Build(ReadTiledMap(Read(j), "m.tmj"), &assets), LoadError);
    Json outside = SmallMap();
    // From Maps/, the first ../ reaches the root and the second leaves it, so the image is
    // refused.
    outside["tilesets"][0]["tiles"][0]["image"] = "../../secret.svg";
    EXPECT_THROW(LoadedMap::Build(ReadTiledMap(Read(outside), "Maps/Small.tmj"), nullptr), LoadError);
}

class TilemapFileLoaderTest : public ::testing::Test {
protected:
    TilemapFileLoaderTest() {
        auto& scene = app.CreateScene("world");
        grid = &scene.CreateObject("Grid");
        grid->AddComponent<Engine::World::Grid>();
        // The loader finds a tile map by the name of a child of the grid, so this name must match
        // the layer in SmallMap.
        floor = &scene.CreateObject("Floor", grid).AddComponent<Engine::World::Tilemap>();
        // Kept inactive, so the loader is not created (and does not read a file of its own).
        grid->SetActive(false);
        loader = &grid->AddComponent<Engine::World::TilemapFileLoader>();
    }
    // Runs the whole path from text through the reader and LoadedMap to the loader. The label
    // given here is the file name that the refusals below expect.
    void Apply(const Json& j) { loader->Apply(LoadedMap::Build(ReadTiledMap(Read(j), "Maps/Small.tmj"), nullptr)); }

    Engine::Core::Application app;
    Engine::Core::SceneObject* grid = nullptr;
    Engine::World::Tilemap* floor = nullptr;
    Engine::World::TilemapFileLoader* loader = nullptr;
};

TEST_F(TilemapFileLoaderTest, FillsTheChildNamedLikeEachTopLevelLayer) {
    Apply(SmallMap());
    // Only the top-level layer is applied, not the group's.
    EXPECT_EQ(floor->TileCount(), 3u);
    EXPECT_TRUE(floor->HasTile({5, -2, 0}));  // column 0, row 0
    EXPECT_TRUE(floor->HasTile({4, -4, 0}));  // column 2, row 1
    EXPECT_FLOAT_EQ(floor->GetColor({5, -2, 0}).a, 128 / 255.0f);
    // Column 2, row 0 holds the wall, which has no colour property and so reads white.
    EXPECT_EQ(floor->GetColor({5, -4, 0}), Engine::Core::Color::White());
}

TEST_F(TilemapFileLoaderTest, ALayerCanFillAnotherDepthOfANamedMap) {
    Json j = SmallMap();
    j["layers"].push_back(Json::parse(R"({"type": "tilelayer", "name": "Floor heights", "width": 3, "height": 2,
        "data": [0, 0, 1, 0, 0, 0], "properties": [{"name": "tilemap", "type": "string", "value": "Floor"},
                                                  {"name": "z", "type": "int", "value": 1}]})"));
    Apply(j);
    // Entry 2 is column 2, row 0, so the cell is (5, -2 - 2) at the depth given by z. The layer's
    // own name matches no child; its tilemap property sends it to Floor. The entry for column 1 is
    // 0, so (5, -3, 1) stays empty.
    EXPECT_TRUE(floor->HasTile({5, -4, 1}));
    EXPECT_FALSE(floor->HasTile({5, -3, 1}));
}

TEST_F(TilemapFileLoaderTest, FlippedTilesAreMirrored) {
    Json j = SmallMap();
    j["layers"][0]["data"][0] = 1u | Engine::World::TiledGid::FlippedHorizontally;
    Apply(j);
    // Mirroring shows as -1 in the matrix's x scale. The second cell holds the same tile without
    // the flag and keeps 1, so the flip belongs to the cell and not to the shared tile.
    EXPECT_FLOAT_EQ(floor->GetTransformMatrix({5, -2, 0}).m[0][0], -1.0f);
    EXPECT_FLOAT_EQ(floor->GetTransformMatrix({4, -4, 0}).m[0][0], 1.0f);
}

struct LoaderRefusal {
    const char* name;
    const char* layer;  // a top-level layer added to SmallMap
    const char* field;
    const char* message;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TilemapFileLoaderRefusal : public TilemapFileLoaderTest, public ::testing::WithParamInterface<LoaderRefusal> {};

TEST_P(TilemapFileLoaderRefusal, NamesTheLayerAndCell) {
    Json j = SmallMap();
    // The case's layer replaces the map's own, so the error can come from no other layer. As it
    // gives no width or height, the map's 3 x 2 cells apply.
    j["layers"] = Json::array({Json::parse(GetParam().layer)});
    try {
        Apply(j);
        FAIL() << "accepted";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.File(), "Maps/Small.tmj");
        EXPECT_EQ(e.Field(), GetParam().field);
        EXPECT_NE(e.Message().find(GetParam().message), std::string::npos) << e.Message();
    }
}

// In UnknownTile the 9 is entry 4, which is column 1, row 1, and the tileset ends at id 2. The
// last two layers hold only empty cells: a missing tile map or a fractional depth is refused even
// when there is nothing to place.
INSTANTIATE_TEST_SUITE_P(
    Layers, TilemapFileLoaderRefusal,
    ::testing::Values(
        LoaderRefusal{"UnknownTile", R"({"type": "tilelayer", "name": "Floor", "data": [0, 0, 0, 0, 9, 0]})",
                      "column 1, row 1", "belongs to no tileset"},
        LoaderRefusal{"Rotated", R"({"type": "tilelayer", "name": "Floor", "data": [536870913, 0, 0, 0, 0, 0]})",
                      "column 0, row 0", "rotated"},
        LoaderRefusal{"NoSuchTilemap", R"({"type": "tilelayer", "name": "Roof", "data": [0, 0, 0, 0, 0, 0]})", "name",
                      "no tile map \"Roof\""},
        LoaderRefusal{"BadDepth", R"({"type": "tilelayer", "name": "Floor", "data": [0, 0, 0, 0, 0, 0],
                                     "properties": [{"name": "z", "type": "float", "value": 0.5}]})",
                      "properties.z", "whole number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapFiles, ReadsEachFileOnceBelowItsRoot) {
    const TestSupport::TempFolder folder{"academy-mapfiles"};
    const auto& root = folder.Path();
    std::filesystem::create_directories(root / "Maps");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(root / "Maps" / "Small.tmj") << Read(SmallMap());
    Engine::Core::Application app;
    auto& files = Engine::World::MapFiles::Of(app);
    EXPECT_THROW(files.Load("Maps/Small.tmj"), LoadError);  // not set up yet
    files.Configure(root, nullptr);
    const auto first = files.Load("Maps/Small.tmj");
    EXPECT_EQ(first->Map().label, "Maps/Small.tmj");
    // The same pointer comes back, so the second call hands out the map kept from the first.
    EXPECT_EQ(files.Load("Maps/Small.tmj"), first);
    EXPECT_THROW(files.Load("../Small.tmj"), LoadError);
    try {
        files.Load("Maps/Missing.tmj");
        FAIL();
    } catch (const LoadError& e) {
        // The error names the path as it was asked for, not the full path on disk.
        EXPECT_EQ(e.File(), "Maps/Missing.tmj");
    }
}

}  // namespace
