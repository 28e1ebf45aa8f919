// The world pass: where sprites land in draw-list pixels, the order they are drawn in, culling,
// and the follow camera's damping.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/NullRenderBackend.h"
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
        Image img;
        img.width = 50;
        img.height = 100;
        img.rgba.assign(50 * 100 * 4, 255);
        std::string error;
        EXPECT_TRUE(ImageLoader::SavePng(img, dir / "tall.png", error)) << error;
        auto& camObject = scene.CreateObject("camera");
        camObject.GetTransform().SetPosition({0, 0, -10});
        camera = &camObject.AddComponent<Camera>();
        camera->SetOrthographicSize(1);
        camera->SetPixelSize(100, 100);
    }

    SpriteRenderer& Add(const char* name, Vec3 at, Color c) {
        auto& o = scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.SetSprite(SpriteLibrary::Get("tall.png"));
        r.SetColor(c);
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
    EXPECT_FLOAT_EQ(v[0].uv.x, 1);  // flipped: the left edge shows the picture's right edge
    EXPECT_FLOAT_EQ(v[2].uv.x, 0);
    EXPECT_NEAR(r.Size().x, 0.5f, 1e-6f);
}

TEST_F(WorldPassTest, DrawOrderIsLayerThenOrderThenDepthThenEnableOrder) {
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

    WorldSpritePass::Current().SetSortAxis({0, 1, 0});  // isometric: higher up is further back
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
