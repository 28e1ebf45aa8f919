// Tile maps in the world pass: where a tile's picture lands, the order layers, cells and
// sprites are drawn in, hidden layers and culling, and redrawing after a change.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Engine/World/Grid.h"
#include "Engine/World/Tilemap.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Render;
using Engine::World::Grid;
using Engine::World::Tile;
using Engine::World::TileChangeData;
using Engine::World::Tilemap;

namespace {

// A grid at the origin with cells one unit wide and two layers, Floor (order 0) and Walls
// (order 1), seen by a 128 x 128 pixel camera that shows 2 x 2 world units around the origin
// (64 pixels a unit). Pictures: a 64 x 32 diamond and a 64 x 56 wall, at 64 pixels a unit, so
// a floor picture covers exactly its cell's diamond.
class TilemapDrawingTest : public ::testing::Test {
protected:
    TilemapDrawingTest() {
        for (auto [name, h] : {std::pair{"floor.png", 32}, std::pair{"wall.png", 56}}) {
            Image img;
            img.width = 64;
            img.height = h;
            img.rgba.assign(static_cast<size_t>(64 * h * 4), 255);
            std::string error;
            EXPECT_TRUE(ImageLoader::SavePng(img, dir / name, error)) << error;
        }
        auto& gridObject = scene.CreateObject("Grid");
        gridObject.AddComponent<Grid>();
        floor = &scene.CreateObject("Floor", &gridObject).AddComponent<Tilemap>();
        walls = &scene.CreateObject("Walls", &gridObject).AddComponent<Tilemap>();
        walls->SetSortingOrder(1);
        auto& camObject = scene.CreateObject("camera");
        camObject.GetTransform().SetPosition({0, 0, -10});
        camera = &camObject.AddComponent<Camera>();
        camera->SetOrthographicSize(1);
        camera->SetPixelSize(128, 128);
    }

    void Put(Tilemap& map, Vec3Int cell, Tile& tile, Color c, Matrix4x4 transform = Matrix4x4::Identity()) {
        map.SetTile(TileChangeData{cell, &tile, c, transform});
    }
    int Emit() {
        list.Clear();
        return WorldSpritePass::Current().Emit(*camera, textures, list);
    }
    size_t Quads() const { return list.Vertices().size() / 4; }
    Color QuadColor(size_t n) const { return list.Vertices()[n * 4].color; }
    Vec2 Corner(size_t n, size_t corner) const { return list.Vertices()[n * 4 + corner].position; }

    TestSupport::TempFolder folder{"academy-tile-drawing"};
    std::filesystem::path dir = folder.Path();
    Application app;
    Scene& scene = app.CreateScene("s");
    NullRenderBackend backend;
    TextureCache textures{backend, dir};
    Camera* camera = nullptr;
    DrawList list;
    Tilemap* floor = nullptr;
    Tilemap* walls = nullptr;
    Tile floorTile{"floor", SpriteLibrary::Get("floor.png"), 64};
    Tile wallTile{"wall", SpriteLibrary::Get("wall.png"), 64};
};

const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, black{0, 0, 0, 1},
    yellow{1, 1, 0, 1};

}  // namespace

TEST_F(TilemapDrawingTest, APictureStandsOnItsCellsBottomCornerAndFollowsTheCellsTransform) {
    struct Case {
        const char* what;
        Vec3Int cell;
        bool wall;
        Matrix4x4 transform;
        Vec2 topLeft, bottomRight;  // draw-list pixels of the first and third corner
    };
    const Case cases[] = {
        // Cell (0, 0): bottom corner at world (0, 0), the diamond from x -0.5 to 0.5, up to y 0.5.
        {"floor at (0, 0)", {0, 0, 0}, false, Matrix4x4::Identity(), {32, 32}, {96, 64}},
        // (1, 0) is one step up and to the right: its bottom corner at (0.5, 0.25).
        {"floor at (1, 0)", {1, 0, 0}, false, Matrix4x4::Identity(), {64, 16}, {128, 48}},
        // A wall picture is taller than the diamond and rises above its cell.
        {"wall at (0, 0)", {0, 0, 0}, true, Matrix4x4::Identity(), {32, 8}, {96, 64}},
        // Mirrored about the cell's centre: the left corner lies on the right, the cell stays.
        {"mirrored floor", {0, 0, 0}, false, Matrix4x4::Scale({-1, 1, 1}), {96, 32}, {32, 64}},
        {"moved floor", {0, 0, 0}, false, Matrix4x4::Translate({0.25f, 0.5f, 0}), {48, 0}, {112, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor->ClearAllTiles();
        Put(*floor, c.cell, c.wall ? wallTile : floorTile, red, c.transform);
        ASSERT_EQ(Emit(), 1);
        EXPECT_NEAR(Corner(0, 0).x, c.topLeft.x, 1e-3f);
        EXPECT_NEAR(Corner(0, 0).y, c.topLeft.y, 1e-3f);
        EXPECT_NEAR(Corner(0, 2).x, c.bottomRight.x, 1e-3f);
        EXPECT_NEAR(Corner(0, 2).y, c.bottomRight.y, 1e-3f);
        EXPECT_EQ(QuadColor(0), red);
        // Its picture's rectangle of an atlas page; a mirror moves the corners, not the picture's.
        const AtlasPicture& picture = textures.Picture((c.wall ? wallTile : floorTile).GetSprite(*floor, c.cell));
        EXPECT_EQ(list.Batches()[0].texture, textures.Atlas().PageTexture(0));
        EXPECT_FLOAT_EQ(list.Vertices()[0].uv.x, picture.uv0.x);
        EXPECT_FLOAT_EQ(list.Vertices()[0].uv.y, picture.uv0.y);
        EXPECT_FLOAT_EQ(list.Vertices()[2].uv.x, picture.uv1.x);
        EXPECT_FLOAT_EQ(list.Vertices()[2].uv.y, picture.uv1.y);
    }
}

TEST_F(TilemapDrawingTest, LayersDrawInTheirOrderAndCellsBackToFrontWithSpritesAmongThem) {
    WorldSpritePass::Current().SetSortAxis({0, 0, 1});  // any axis works: first a larger z further
    Put(*walls, {0, 0, 0}, wallTile, black);   // order 1: after every floor, though in front
    Put(*floor, {0, 0, 0}, floorTile, red);    // the front cell
    Put(*floor, {0, 1, 0}, floorTile, green);  // a row further back, left
    Put(*floor, {1, 0, 0}, floorTile, blue);   // the same row, right: the larger x first
    Put(*floor, {1, 1, 0}, floorTile, grey);   // the back cell
    Put(*floor, {0, 0, 1}, floorTile, yellow);  // one cell layer up: further from the camera
    auto& standing = scene.CreateObject("standing");
    auto& sprite = standing.AddComponent<SpriteRenderer>();
    sprite.SetSprite(SpriteLibrary::Get("floor.png"));
    sprite.SetColor(Color{0, 1, 1, 1});
    auto& far = scene.CreateObject("far");
    far.GetTransform().SetPosition({0, 0, 5});
    auto& farSprite = far.AddComponent<SpriteRenderer>();
    farSprite.SetSprite(SpriteLibrary::Get("floor.png"));
    farSprite.SetColor(Color{1, 0, 1, 1});

    ASSERT_EQ(Emit(), 8);
    const Color expected[] = {Color{1, 0, 1, 1}, yellow, grey, blue, green, red, Color{0, 1, 1, 1}, black};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(QuadColor(i), expected[i]) << "quad " << i;

    // The isometric sort axis makes depth the height up the screen: the sprite at y 0 now stands
    // in front of the cells behind it and still on the front cell, whose anchor is higher.
    WorldSpritePass::Current().SetSortAxis({0, 1, 0});
    far.SetActive(false);
    ASSERT_EQ(Emit(), 7);
    EXPECT_EQ(QuadColor(0), grey);
    EXPECT_EQ(QuadColor(4), red);
    EXPECT_EQ(QuadColor(5), Color(0, 1, 1, 1));
    EXPECT_EQ(QuadColor(6), black);
}

TEST_F(TilemapDrawingTest, HiddenLayersAndCellsOutOfViewDrawNothing) {
    Put(*floor, {0, 0, 0}, floorTile, red);
    Put(*floor, {10, -10, 0}, floorTile, green);  // ten units to the right
    Put(*walls, {0, 0, 0}, wallTile, black);
    EXPECT_EQ(Emit(), 2);
    EXPECT_EQ(QuadColor(0), red);

    walls->Object().SetActive(false);  // how the map hides its data layers
    EXPECT_EQ(Emit(), 1);
    floor->SetEnabled(false);
    EXPECT_EQ(Emit(), 0);
    walls->Object().SetActive(true);
    floor->SetEnabled(true);
    EXPECT_EQ(Emit(), 2);

    camera->GetTransform().SetPosition({10, 0, -10});  // now only the far cell is in view
    EXPECT_EQ(Emit(), 1);
    EXPECT_EQ(QuadColor(0), green);

    scene.Destroy(floor->Object());
    app.Step(1.0 / 60);
    EXPECT_EQ(Emit(), 0);
    EXPECT_EQ(WorldSpritePass::Current().SourceCount(), 1u);
}

TEST_F(TilemapDrawingTest, AChangedCellOrAMovedGridIsDrawnAnew) {
    Put(*floor, {0, 0, 0}, floorTile, red);
    Emit();
    floor->SetColor({0, 0, 0}, green);
    Emit();
    EXPECT_EQ(QuadColor(0), green);
    floor->SetTransformMatrix({0, 0, 0}, Matrix4x4::Scale({-1, 1, 1}));
    Emit();
    EXPECT_NEAR(Corner(0, 0).x, 96, 1e-3f);
    floor->SetTile({0, 0, 0}, nullptr);
    Put(*floor, {1, 0, 0}, floorTile, blue);
    ASSERT_EQ(Emit(), 1);
    EXPECT_EQ(QuadColor(0), blue);
    EXPECT_NEAR(Corner(0, 0).x, 64, 1e-3f);

    scene.Find("Grid")->GetTransform().SetPosition({-0.5f, 0, 0});  // the grid's origin moves its cells
    Emit();
    EXPECT_NEAR(Corner(0, 0).x, 32, 1e-3f);
}

// The world's own depth rules with the default axis (0, 1, 0): floor tiles at order -1 under
// everything; walls and what stands on the ground floor at 0, sorted by how far up the map the
// pivot (a tile's cell centre) lies; a decal's depth offset puts it under what stands on it;
// the second floor's order 3 over the ground floor; z never matters.
TEST_F(TilemapDrawingTest, DepthOrderOfTheWorld) {
    floor->SetSortingOrder(-1);
    walls->SetSortingOrder(0);
    auto* upstairs = &scene.CreateObject("Walls2", scene.Find("Grid")).AddComponent<Tilemap>();
    upstairs->SetSortingOrder(3);
    enum Kind { Floor, Wall, Wall2, Sprite };
    struct Thing {
        const char* name;
        Kind kind;
        Vec3Int cell;  // tiles
        Vec3 at;       // sprites
        int order;
        float depthOffset;
    };
    struct Case {
        const char* what;
        std::vector<Thing> things;  // enabled in this order
        std::vector<const char*> drawn;
    };
    // Cell (x, y) is centred at ((x - y) / 2, (x + y + 1) / 4): (0, 0) at y 0.25, (1, 1) at 0.75.
    const Case cases[] = {
        {"behind and before a wall",
         {{"before", Sprite, {}, {0, 0.1f, 0}, 0, 0},
          {"wall", Wall, {0, 0, 0}, {}, 0, 0},
          {"behind", Sprite, {}, {0, 0.6f, 0}, 0, 0},
          {"floor far back", Floor, {1, 1, 0}, {}, -1, 0}},
         {"floor far back", "behind", "wall", "before"}},
        {"on a decal",
         {{"standing on it", Sprite, {}, {0, 0.25f, 0}, 0, 0},
          {"decal", Sprite, {}, {0, 0.25f, 0}, 0, 0.3f},
          {"just behind it", Sprite, {}, {0, 0.45f, 0}, 0, 0},
          {"wall behind", Wall, {1, 1, 0}, {}, 0, 0}},
         {"wall behind", "decal", "just behind it", "standing on it"}},
        {"second floor over first",
         {{"upstairs wall", Wall2, {1, 1, 0}, {}, 3, 0},
          {"upstairs", Sprite, {}, {0, 0.9f, 0}, 3, 0},
          {"downstairs", Sprite, {}, {0, -0.5f, 0}, 0, 0},
          {"downstairs wall", Wall, {0, 0, 0}, {}, 0, 0}},
         {"downstairs wall", "downstairs", "upstairs", "upstairs wall"}},
        {"z takes no part",
         {{"near the camera", Sprite, {}, {0, 0.2f, -5}, 0, 0},
          {"far from the camera", Sprite, {}, {0, 0.3f, 5}, 0, 0},
          {"raised cell", Wall, {0, 0, 2}, {}, 0, 0}},
         {"far from the camera", "raised cell", "near the camera"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SceneObject*> made;
        std::vector<std::pair<Color, const char*>> colours;
        for (size_t i = 0; i < c.things.size(); ++i) {
            const Thing& t = c.things[i];
            const Color colour{static_cast<float>(i + 1) / 8.0f, 0, 0, 1};
            colours.emplace_back(colour, t.name);
            if (t.kind == Sprite) {
                auto& o = scene.CreateObject(t.name);
                o.GetTransform().SetPosition(t.at);
                auto& r = o.AddComponent<SpriteRenderer>();
                r.SetSprite(SpriteLibrary::Get("floor.png"));
                r.SetColor(colour);
                r.SetSortingOrder(t.order);
                r.SetDepthOffset(t.depthOffset);
                made.push_back(&o);
            } else {
                Put(t.kind == Floor ? *floor : t.kind == Wall ? *walls : *upstairs, t.cell,
                    t.kind == Floor ? floorTile : wallTile, colour);
            }
        }
        ASSERT_EQ(Emit(), static_cast<int>(c.drawn.size()));
        std::vector<std::string> order;
        for (size_t q = 0; q < Quads(); ++q)
            for (const auto& [colour, name] : colours)
                if (colour == QuadColor(q)) order.emplace_back(name);
        EXPECT_EQ(order, std::vector<std::string>(c.drawn.begin(), c.drawn.end()));
        for (SceneObject* o : made) scene.Destroy(*o);
        for (Tilemap* m : {floor, walls, upstairs}) m->ClearAllTiles();
        app.Step(1.0 / 60);
    }
}
