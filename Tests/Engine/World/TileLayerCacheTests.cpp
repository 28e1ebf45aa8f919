// The world pass's cached layer on the software renderer: the floor tiles under the first sprite
// are drawn once into a render target and reused while nothing they depend on changes, with the
// same pixels as drawing every tile.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/SoftwareRenderBackend.h"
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

// A 3 x 3 floor (order -1) of half-transparent pictures, so the background shows through and
// the blending is checked, under a wall (order 0) and a sprite standing among them.
class TileLayerCacheTest : public ::testing::Test {
protected:
    // Builds the scene that each test starts from. The picture is written to the temporary folder
    // first, because the texture cache reads from there when a frame is drawn.
    TileLayerCacheTest() {
        Image img;
        img.width = 64;
        img.height = 32;
        img.rgba.resize(64 * 32 * 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            // Four bytes make a pixel, so i / 4 is its index and the remainder by 64 its column.
            // Red rises with the column, which makes a shifted or mirrored tile show up as
            // different pixels.
            const size_t x = (i / 4) % 64;
            img.rgba[i] = static_cast<uint8_t>(x * 4);
            img.rgba[i + 1] = 200;
            img.rgba[i + 2] = 40;
            // The left half is half transparent and the right half opaque, so both kinds of
            // blending are compared.
            img.rgba[i + 3] = static_cast<uint8_t>(x < 32 ? 128 : 255);
        }
        std::string error;
        EXPECT_TRUE(ImageLoader::SavePng(img, dir / "floor.png", error)) << error;
        auto& gridObject = scene.CreateObject("Grid");
        gridObject.AddComponent<Grid>();
        floor = &scene.CreateObject("Floor", &gridObject).AddComponent<Tilemap>();
        floor->SetSortingOrder(-1);
        walls = &scene.CreateObject("Walls", &gridObject).AddComponent<Tilemap>();
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y) Put(*floor, {x, y, 0});
        Put(*walls, {-1, -1, 0});  // in front of the sprite
        auto& standing = scene.CreateObject("standing");
        standing.GetTransform().SetPosition({0, 0.4f, 0});
        auto& sprite = standing.AddComponent<SpriteRenderer>();
        sprite.SetSprite(SpriteLibrary::Get("floor.png"));
        sprite.SetPixelsPerUnit(128);
        auto& camObject = scene.CreateObject("camera");
        camObject.GetTransform().SetPosition({0.1f, 0.2f, -10});
        camera = &camObject.AddComponent<Camera>();
        camera->SetOrthographicSize(1);
        camera->SetPixelSize(160, 128);
        camera->SetBackgroundColor({0.2f, 0.3f, 0.5f, 1});
    }

    // Passes a pointer to the fixture's tile, so all the cells share one tile.
    void Put(Tilemap& map, Vec3Int cell) {
        map.SetTile(TileChangeData{cell, &tile, Color::White(), Matrix4x4::Identity()});
    }
    // Draws one complete frame and returns its pixels. The draw list is cleared at the start and
    // not at the end, so callers can still count what the frame emitted.
    Image Frame(bool caching) {
        pass.SetLayerCaching(caching);
        backend.BeginFrame(camera->BackgroundColor());
        list.Clear();
        pass.Emit(*camera, textures, list);
        backend.Draw(list);
        backend.EndFrame();
        Image image;
        EXPECT_TRUE(backend.ReadPixels(image));
        return image;
    }
    // The frame with the cached layer, checked against drawing every tile.
    void ExpectSameAsUncached(const char* what) {
        SCOPED_TRACE(what);
        // The cached frame has to come first, and its quads must be counted before the second
        // Frame() call, which refills the same list.
        const Image cached = Frame(true);
        // Each quad has four vertices. The nine floor tiles count as a single quad once they are
        // in the layer.
        const size_t quads = list.Vertices().size() / 4;
        EXPECT_EQ(quads, 3u);  // the layer, the sprite, the wall in front of it
        const Image drawn = Frame(false);
        size_t differ = 0, first = 0;
        // The right side of && runs only for pixels that differ, so differ counts them, and first
        // keeps the index of the earliest one for the message.
        for (size_t i = 0; i < drawn.rgba.size(); i += 4)
            if (std::memcmp(&drawn.rgba[i], &cached.rgba[i], 4) != 0 && differ++ == 0) first = i / 4;
        EXPECT_EQ(differ, 0u) << "first at pixel (" << first % 160 << ", " << first / 160 << "): "
                              << int(drawn.rgba[first * 4]) << " " << int(drawn.rgba[first * 4 + 1]) << " "
                              << int(drawn.rgba[first * 4 + 2]) << " " << int(drawn.rgba[first * 4 + 3]) << " against "
                              << int(cached.rgba[first * 4]) << " " << int(cached.rgba[first * 4 + 1]) << " "
                              << int(cached.rgba[first * 4 + 2]) << " " << int(cached.rgba[first * 4 + 3]);
    }

    // The members are initialised in this order, and later ones use earlier ones: the folder gives
    // dir, app makes the scene, and the texture cache needs both the backend and dir.
    TestSupport::TempFolder folder{"academy-layer-cache"};
    std::filesystem::path dir = folder.Path();
    Application app;
    Scene& scene = app.CreateScene("s");
    SoftwareRenderBackend backend{160, 128};
    TextureCache textures{backend, dir};
    WorldSpritePass& pass = WorldSpritePass::Current();
    Camera* camera = nullptr;
    DrawList list;
    Tilemap* floor = nullptr;
    Tilemap* walls = nullptr;
    Tile tile{"floor", SpriteLibrary::Get("floor.png"), 64};
};

}  // namespace

TEST_F(TileLayerCacheTest, TheFloorIsDrawnOnceAndAgainOnlyAfterAChange) {
    ExpectSameAsUncached("first frame");
    // The check above drew one cached and one uncached frame, so a count of 1 shows that drawing
    // without the cache does not count as rendering the layer.
    EXPECT_EQ(pass.LayerRenders(), 1u);
    // The layer also has to survive the uncached frame drawn in between.
    Frame(true);
    EXPECT_EQ(pass.LayerRenders(), 1u) << "an unchanged frame reuses the layer";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // One entry for each kind of thing the layer depends on: its cells, their colours, the
    // camera's position and zoom, the background and the pixel size. The changes add up, so the
    // cell removed first stays missing in the later rounds.
    const Change changes[] = {
        {"a floor cell removed", [&] { floor->SetTile(TileChangeData{{0, 0, 0}, nullptr, Color::White(), {}}); }},
        {"a cell tinted", [&] { floor->SetColor({1, 0, 0}, Color{1, 0.5f, 0.5f, 1}); }},
        {"the camera moved", [&] { camera->GetTransform().SetPosition({0.3f, 0.2f, -10}); }},
        {"the camera zoomed", [&] { camera->SetOrthographicSize(1.5f); }},
        {"another background", [&] { camera->SetBackgroundColor({0.6f, 0.1f, 0.1f, 1}); }},
        {"another pixel size", [&] { camera->SetPixelSize(128, 128); }},
    };
    uint64_t renders = pass.LayerRenders();
    for (const Change& c : changes) {
        c.apply();
        ExpectSameAsUncached(c.what);
        // Exactly one more: no increase would mean that a stale layer was reused, and more than
        // one that the layer was drawn repeatedly for a single change.
        EXPECT_EQ(pass.LayerRenders(), renders + 1) << c.what;
        renders = pass.LayerRenders();
    }
}

TEST_F(TileLayerCacheTest, NothingIsCachedUnderASpriteBelowTheFloor) {
    // Order -2 puts the sprite below the floor's -1, so it is the first thing drawn and no tiles
    // lie under it to be gathered into a layer.
    scene.Find("standing")->GetComponent<SpriteRenderer>()->SetSortingOrder(-2);
    const Image cached = Frame(true);
    EXPECT_EQ(pass.LayerRenders(), 0u);
    // Counted before the next Frame() call clears the list: 1 + 9 + 1 = 11 quads.
    EXPECT_EQ(list.Vertices().size() / 4, 11u);  // the sprite, nine floor tiles and the wall
    EXPECT_EQ(Frame(false).rgba, cached.rgba);
}
