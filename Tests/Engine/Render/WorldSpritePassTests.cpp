// The world pass: where sprites land in draw-list pixels, the order they are drawn in, culling,
// drawing from the atlas's rectangles (rasterised once, before the first frame that draws them),
// and the follow camera's damping.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Render/WorldSpritePass.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Render;

namespace {

// A 100 x 100 pixel view of 2 x 2 world units around the origin, and a 50 x 100 pixel picture.
class WorldPassTest : public ::testing::Test {
protected:
    WorldPassTest() {
        SaveBitmap("tall.png", 50, 100, 255);
        auto& camObject = scene.CreateObject("camera");
        camObject.GetTransform().SetPosition({0, 0, -10});
        camera = &camObject.AddComponent<Camera>();
        camera->SetOrthographicSize(1);
        camera->SetPixelSize(100, 100);
    }

    void SaveBitmap(const char* name, int w, int h, uint8_t value) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.assign(static_cast<size_t>(w * h * 4), value);
        std::string error;
        EXPECT_TRUE(ImageLoader::SavePng(img, dir / name, error)) << error;
    }
    SpriteRenderer& Add(const char* name, Vec3 at, Color c) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(SpriteLibrary::Get("tall.png"));
        r.SetColor(c);
        return r;
    }
    // Pictures at 32 pixels a unit from the atlas: a 32 x 40 SVG (1 x 1.25 units) and a 32 x 16
    // bitmap (1 x 0.5).
    SpriteRenderer& AddPicture(const char* picture, Vec3 at) {
        if (!std::filesystem::exists(dir / "actor.svg")) {
            std::ofstream(dir / "actor.svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="40" viewBox="0 0 32 40">)"
                   R"(<rect x="0" y="0" width="32" height="40" fill="#E5534B"/></svg>)";
            SaveBitmap("mark.png", 32, 16, 200);
        }
        SpriteRenderer& r = Add(picture, at, Color::White());
        r.SetSprite(SpriteLibrary::Get(picture));
        r.SetPixelsPerUnit(32);
        return r;
    }
    int Emit() {
        list.Clear();
        return WorldSpritePass::Current().Emit(*camera, textures, list);
    }
    // The colour of the n-th quad emitted.
    Color QuadColor(size_t n) const { return list.Vertices()[n * 4].color; }

    TestSupport::TempFolder folder{"academy-world-pass"};
    std::filesystem::path dir = folder.Path();
    Application app;
    Scene& scene = app.CreateScene("s");
    NullRenderBackend backend;
    TextureCache textures{backend, dir};
    Camera* camera = nullptr;
    DrawList list;
};

}  // namespace

TEST_F(WorldPassTest, SpritesSitOnTheirPivotAtTheirPixelSizeAndFlip) {
    SpriteRenderer& r = Add("a", {0.5f, 0, 0}, Color::White());
    r.SetPixelsPerUnit(100);  // 0.5 x 1 world units: 25 x 50 pixels
    r.SetPivot({0.5f, 0});    // bottom centre on the position
    r.SetFlipX(true);
    ASSERT_EQ(Emit(), 1);
    const auto& v = list.Vertices();
    // Top-left corner: world (0.25, 1) is pixel (62.5, 0) from the top-left.
    EXPECT_NEAR(v[0].position.x, 62.5f, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 0, 1e-3f);
    EXPECT_NEAR(v[2].position.x, 87.5f, 1e-3f);  // bottom-right: (0.75, 0)
    EXPECT_NEAR(v[2].position.y, 50, 1e-3f);
    // Flipped: the left edge shows the right edge of the picture's rectangle on its page.
    const AtlasPicture& picture = textures.Picture(r.GetSprite());
    EXPECT_FLOAT_EQ(v[0].uv.x, picture.uv1.x);
    EXPECT_FLOAT_EQ(v[2].uv.x, picture.uv0.x);
    EXPECT_NEAR(r.Size().x, 0.5f, 1e-6f);
}

TEST_F(WorldPassTest, DrawOrderIsLayerThenOrderThenDepthThenEnableOrder) {
    WorldSpritePass::Current().SetSortAxis({0, 0, 1});  // any axis works: first a larger z further
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1}, black{0, 0, 0, 1};
    Add("near", {0, 0, 0}, red);
    Add("far", {0, 0, 5}, green);
    Add("front order", {0, 0, 9}, blue).SetSortingOrder(1);
    Add("top layer", {0, 0, 9}, grey).SetSortingLayer(1);
    Add("near, later", {0, 0, 0}, black);
    ASSERT_EQ(Emit(), 5);
    EXPECT_EQ(QuadColor(0), green);
    EXPECT_EQ(QuadColor(1), red);
    EXPECT_EQ(QuadColor(2), black);
    EXPECT_EQ(QuadColor(3), blue);
    EXPECT_EQ(QuadColor(4), grey);

    WorldSpritePass::Current().SetSortAxis({0, 1, 0});  // the default: higher up is further back
    scene.Find("far")->GetTransform().SetPosition({0, -0.5f, 5});
    Emit();
    EXPECT_EQ(QuadColor(0), red);
    EXPECT_EQ(QuadColor(2), green);
}

TEST_F(WorldPassTest, SpritesOutOfViewOrDisabledAreNotDrawn) {
    SpriteRenderer& in = Add("in", {0, 0, 0}, Color::White());
    SpriteRenderer& out = Add("out", {5, 0, 0}, Color::White());
    SpriteRenderer& off = Add("off", {0, 0, 0}, Color::White());
    off.SetEnabled(false);
    EXPECT_EQ(Emit(), 1);
    EXPECT_TRUE(in.IsVisible());
    EXPECT_FALSE(out.IsVisible());
    EXPECT_FALSE(out.IsInView(*camera));
    EXPECT_TRUE(in.IsInView(*camera));
    scene.Destroy(in.Object());
    app.Step(1.0 / 60);
    EXPECT_EQ(Emit(), 0);
    EXPECT_EQ(WorldSpritePass::Current().Count(), 1u);
}

TEST_F(WorldPassTest, ASegmentedBarDrawsItsFrameAndTheSegmentsNotRemoved) {
    SaveBitmap("segment.png", 10, 10, 200);
    // The 0.5 x 1 frame with its bottom-left on the origin (pixel 50, 50); segments of 0.1 x 0.1
    // from (5, 10) frame pixels, 20 pixels apart upwards.
    SpriteRenderer& bar = Add("bar", {0, 0, 0}, Color::White());
    bar.SetPivot({0, 0});
    bar.SetSegments({SpriteLibrary::Get("segment.png"), {5, 10}, {0, 20}});
    struct Case {
        float count, removed;
        bool setCount;
        int shown;
    };
    const Case cases[] = {{5, 0, true, 5},  {5, 2, true, 3},  {5, 2.5f, true, 3}, {5, 4.99f, true, 1},
                          {5, 5, true, 0},  {5, 7, true, 0},  {5, -1, true, 5},   {5.9f, 0, true, 5},
                          {0, 0, false, 0}};
    for (const Case& c : cases) {
        bar.GetMaterial() = {};
        if (c.setCount) bar.SetFloat(SpriteRenderer::SegmentCount, c.count);
        bar.SetFloat(SpriteRenderer::RemovedSegments, c.removed);
        EXPECT_EQ(bar.VisibleSegments(), c.shown) << c.count << " - " << c.removed;
        EXPECT_EQ(Emit(), 1);  // one sprite, however many segments
        ASSERT_EQ(list.Vertices().size(), 4u * static_cast<size_t>(1 + c.shown)) << c.count << " - " << c.removed;
        if (c.shown == 0) continue;
        // The frame first, then the segments with their own picture (from the same atlas page,
        // so in one batch), bottom up.
        ASSERT_EQ(list.Batches().size(), 1u);
        const AtlasPicture& segment = textures.Picture(SpriteLibrary::Get("segment.png"));
        EXPECT_FLOAT_EQ(list.Vertices()[4].uv.y, segment.uv0.y);
        EXPECT_FLOAT_EQ(list.Vertices()[6].uv.y, segment.uv1.y);
        const auto& last = list.Vertices()[4u * static_cast<size_t>(c.shown)];
        EXPECT_NEAR(last.position.x, 52.5f, 1e-3f);
        EXPECT_NEAR(last.position.y, 50 - (0.1f + 0.2f * static_cast<float>(c.shown - 1) + 0.1f) * 50, 1e-3f);
    }
    // Mirrored, the segments keep their place from the frame's other side.
    bar.SetFloat(SpriteRenderer::SegmentCount, 5);
    bar.SetFloat(SpriteRenderer::RemovedSegments, 4);
    bar.SetFlipX(true);
    Emit();
    ASSERT_EQ(list.Vertices().size(), 8u);
    EXPECT_NEAR(list.Vertices()[4].position.x, 50 + 0.35f * 50, 1e-3f);
    EXPECT_FLOAT_EQ(list.Vertices()[4].uv.x, textures.Picture(SpriteLibrary::Get("segment.png")).uv1.x);
    EXPECT_EQ(bar.GetFloat("_Missing", -2), -2);
}

TEST_F(WorldPassTest, SpritesDrawTheirRectangleOfOnePageAtTheirAuthoredWorldSize) {
    SpriteRenderer& actor = AddPicture("actor.svg", {0, 0, 0});
    SpriteRenderer& mark = AddPicture("mark.png", {0.2f, 0, 0});
    ASSERT_EQ(Emit(), 2);
    const AtlasPicture& a = textures.Picture(actor.GetSprite());
    const AtlasPicture& m = textures.Picture(mark.GetSprite());
    // The SVG is rasterised at twice its size, the bitmap at its own; world sizes as authored.
    EXPECT_EQ(a.rect.width, 64);
    EXPECT_EQ(a.rect.height, 80);
    EXPECT_EQ(m.rect.width, 32);
    EXPECT_NEAR(actor.Size().x, 1.0f, 1e-6f);
    EXPECT_NEAR(actor.Size().y, 1.25f, 1e-6f);
    EXPECT_NEAR(mark.Size().y, 0.5f, 1e-6f);
    // Both from one page: one batch, each quad with its own rectangle.
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].texture, textures.Atlas().PageTexture(0));
    const auto& v = list.Vertices();
    EXPECT_FLOAT_EQ(v[0].uv.x, a.uv0.x);
    EXPECT_FLOAT_EQ(v[0].uv.y, a.uv0.y);
    EXPECT_FLOAT_EQ(v[2].uv.x, a.uv1.x);
    EXPECT_FLOAT_EQ(v[2].uv.y, a.uv1.y);
    EXPECT_FLOAT_EQ(v[4].uv.x, m.uv0.x);
    EXPECT_FLOAT_EQ(v[6].uv.y, m.uv1.y);
    // The SVG's pixels are on the page already: nothing waits for the list to be drawn.
    const Image* page = backend.TextureImage(a.texture);
    ASSERT_NE(page, nullptr);
    const size_t centre = (static_cast<size_t>(a.rect.y + 40) * 2048 + static_cast<size_t>(a.rect.x + 32)) * 4;
    EXPECT_EQ(page->rgba[centre], 0xE5);
    EXPECT_EQ(page->rgba[centre + 3], 255);
    // Mirrored: the same rectangle with its edges swapped.
    actor.SetFlipX(true);
    Emit();
    EXPECT_FLOAT_EQ(v[0].uv.x, a.uv1.x);
    EXPECT_FLOAT_EQ(v[2].uv.x, a.uv0.x);
}

TEST_F(WorldPassTest, APictureIsRasterisedOnceBeforeTheFirstFrameThatDrawsIt) {
    SpriteRenderer& outside = AddPicture("actor.svg", {9, 0, 0});  // registered but out of view
    ASSERT_EQ(Emit(), 0);
    EXPECT_EQ(textures.Atlas().Rasterizations(), 1u);  // ready before it first comes into view
    const size_t texturesBefore = backend.TextureCount();
    AddPicture("actor.svg", {0, 0, 0});
    outside.GetTransform().SetPosition({0.3f, 0, 0});
    for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(Emit(), 2);
    EXPECT_EQ(textures.Atlas().Rasterizations(), 1u);
    EXPECT_EQ(backend.TextureCount(), texturesBefore);
    // A missing picture is tried once and draws as nothing.
    AddPicture("missing.svg", {0, 0, 0});
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Emit(), 2);
    EXPECT_EQ(textures.Atlas().Rasterizations(), 1u);
}

TEST(SpriteMaterial, ReadsNamedNumbersAndSegmentsFromTheScene) {
    Engine::Assets::TypeRegistry::Instance().RegisterComponent<SpriteRenderer>("SpriteRenderer");
    Application app;
    Engine::Assets::AssetDatabase assets;
    Engine::Assets::SceneLoader loader{assets, "Scenes"};
    auto load = [&](const std::string& fields) {
        return loader.LoadText(app, R"({"objects": [{"name": "Bar", "components": [{"type": "SpriteRenderer", )" +
                                        fields + "}]}]}",
                               "Scenes/bar.json");
    };
    auto scene = load(R"("material": {"_SegmentCount": 5, "_RemovedSegments": 1.5},
                         "segments": {"sprite": "Art/segment.svg", "origin": [4, 2], "step": [8, 0]})");
    const auto* bar = scene->Find("Bar")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(bar->GetFloat(SpriteRenderer::SegmentCount), 5);
    EXPECT_EQ(bar->GetFloat(SpriteRenderer::RemovedSegments), 1.5f);
    EXPECT_EQ(bar->Segments().sprite->Path(), "Art/segment.svg");
    EXPECT_EQ(bar->Segments().step, Vec2(8, 0));
    EXPECT_EQ(bar->VisibleSegments(), 4);
    try {
        load(R"("material": {"_SegmentCount": "five"})");
        ADD_FAILURE() << "accepted a text for a number";
    } catch (const Engine::Assets::LoadError& e) {
        EXPECT_EQ(e.Field(), "material._SegmentCount");
    }
}

TEST(FollowCamera, EasesTowardsItsTargetLeavingOnePercentAfterTheDamping) {
    Application app;
    Scene& scene = app.CreateScene("s");
    auto& cam = scene.CreateObject("camera").AddComponent<Camera>();
    auto& target = scene.CreateObject("target");
    target.GetTransform().SetPosition({10, -4, 0});
    auto& follow = scene.CreateObject("rig").AddComponent<FollowCamera>();
    follow.SetCamera(&cam);
    follow.SetFollow(&target.GetTransform());
    follow.SetDamping({1.0f, 0.0f});
    follow.SetOrthographicSize(8);
    app.SetTimeScale(0);  // the camera keeps real time
    app.StepFrames(60);
    EXPECT_NEAR(cam.Position().x, 9.9f, 1e-3f);
    EXPECT_FLOAT_EQ(cam.Position().y, -4);
    EXPECT_FLOAT_EQ(cam.OrthographicSize(), 8);
}

TEST_F(WorldPassTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    Add("world", {0, 0, 0}, Color::White());
    Add("effect", {0, 0, 0}, Color::White()).SetLayer(5);
    EXPECT_EQ(Emit(), 2);
    camera->SetCullingMask(~(1u << 5));
    EXPECT_EQ(Emit(), 1);
    EXPECT_TRUE(scene.Find("world")->GetComponent<SpriteRenderer>()->IsVisible());
    EXPECT_FALSE(scene.Find("effect")->GetComponent<SpriteRenderer>()->IsVisible());
    camera->SetCullingMask(1u << 5);
    EXPECT_EQ(Emit(), 1);
    EXPECT_TRUE(scene.Find("effect")->GetComponent<SpriteRenderer>()->IsVisible());
}

TEST_F(WorldPassTest, ASortingGroupSortsItsSpritesAsOneUnitAtItsOwnPlace) {
    // A wall between the group's two pieces by depth: without the group the far piece would go
    // behind it; with the group both are drawn after it, in their own order.
    const Color wall{0.5f, 0.5f, 0.5f, 1}, far{1, 0, 0, 1}, near{0, 1, 0, 1};
    Add("wall", {0, 0.3f, 0}, wall);
    auto& g = scene.CreateObject("group");
    g.GetTransform().SetPosition({0, 0, 0});
    g.AddComponent<SortingGroup>();
    SpriteRenderer& a = Add("far piece", {0, 0.6f, 0}, far);
    SpriteRenderer& b = Add("near piece", {0, -0.2f, 0}, near);
    for (SpriteRenderer* r : {&a, &b}) {
        r->SetEnabled(false);
        r->Object().SetParent(&g);
        r->SetEnabled(true);
    }
    ASSERT_EQ(Emit(), 3);
    EXPECT_EQ(QuadColor(0), wall);
    EXPECT_EQ(QuadColor(1), far);
    EXPECT_EQ(QuadColor(2), near);
    // The group's order puts the unit in front of or behind everything else of its layer.
    g.GetComponent<SortingGroup>()->SetSortingOrder(-1);
    Emit();
    EXPECT_EQ(QuadColor(2), wall);
}

TEST_F(WorldPassTest, AMaskShowsOnlyThePartOfASpriteInsideItsSquare) {
    // A 0.5 x 1 unit picture centred on the origin; the mask is the unit square scaled to 1 x 0.5
    // around (0, 0.25): the top half of the picture is left, with the top half of its texture.
    SpriteRenderer& r = Add("masked", {0, 0, 0}, Color::White());
    auto& maskObject = scene.CreateObject("mask");
    maskObject.GetTransform().SetPosition({0, 0.25f, 0});
    maskObject.GetTransform().SetLocalScale({1, 0.5f, 1});
    r.SetMask(&maskObject.GetTransform());
    ASSERT_EQ(Emit(), 1);
    const auto& v = list.Vertices();
    EXPECT_NEAR(v[0].position.y, 25, 1e-3f);  // the top, world y 0.5
    EXPECT_NEAR(v[3].position.y, 50, 1e-3f);  // the bottom cut at world y 0
    EXPECT_NEAR(v[0].position.x, 37.5f, 1e-3f);
    const AtlasPicture& picture = textures.Picture(r.GetSprite());
    EXPECT_NEAR(v[3].uv.y, (picture.uv0.y + picture.uv1.y) / 2, 1e-6f);
    EXPECT_NEAR(v[0].uv.y, picture.uv0.y, 1e-6f);
    // Moved out of the mask, nothing is drawn.
    maskObject.GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(Emit(), 0);
}
