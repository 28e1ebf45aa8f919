// The orthographic camera's conversions between world, screen, viewport and draw-list pixels.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MainCamera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/RenderTexture.h"

using namespace Engine::Core;
using namespace Engine::Render;

namespace {

class CameraTest : public ::testing::Test {
protected:
    // The view is 16 units tall over 800 pixels and 9 wide over 450, so it spans x 5.5 to 14.5 and
    // y 12 to 28. Points on the z 0 plane lie 10 in front of the camera.
    CameraTest() {
        object.GetTransform().SetPosition({10, 20, -10});
        camera.SetOrthographicSize(8);
        camera.SetPixelSize(450, 800);
    }
    // Declaration order matters: object is made from app and camera from object, and all three
    // exist before the constructor body runs.
    Application app;
    SceneObject& object = app.CreateScene("s").CreateObject("camera");
    Camera& camera = object.AddComponent<Camera>();
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

TEST_F(CameraTest, KnownPointsLandWhereTheViewSaysTheyShould) {
    // 8 units above and below the centre: 16 units over 800 pixels, so 50 pixels a unit.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 50);
    // Screen pixels start at the bottom left, so the centre is half of 450 by 800; z carries the
    // distance from the camera, 0 - (-10) = 10.
    ExpectNear(camera.WorldToScreenPoint({10, 20, 0}), {225, 400, 10});
    ExpectNear(camera.WorldToScreenPoint({11, 28, 0}), {275, 800, 10});
    // Half the width is 225 / 50 = 4.5 units, so this is the bottom left corner, which is viewport
    // 0, 0.
    ExpectNear(camera.WorldToViewportPoint({10 - 4.5f, 12, 0}), {0, 0, 10});
    const Vec2 draw = camera.WorldToDrawPoint({11, 28, 0});  // top of the view: y 0 in draw-list pixels
    EXPECT_NEAR(draw.x, 275, 1e-3f);
    EXPECT_NEAR(draw.y, 0, 1e-3f);
    Vec2 min, max;
    camera.VisibleWorldRect(min, max);
    EXPECT_NEAR(min.x, 5.5f, 1e-4f);
    EXPECT_NEAR(max.y, 28, 1e-4f);
}

TEST_F(CameraTest, ConversionsRoundTripBothWays) {
    // Some points lie far outside the view, so a conversion that clamped to the screen would fail.
    // At size 1 a unit is 400 pixels and world x 0 lands at 225 - 4000 = -3775.
    const Vec3 worlds[] = {{0, 0, 0}, {10, 20, 5}, {-3.25f, 41, 2}, {12.5f, 19, 0}};
    for (float size : {1.0f, 8.0f, 10.0f}) {
        camera.SetOrthographicSize(size);
        for (Vec3 w : worlds) {
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(w)), w);
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(w)), w);
            const Vec3 s = camera.WorldToScreenPoint(w);
            ExpectNear(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint(s)), s);
        }
    }
}

TEST_F(CameraTest, ATargetTextureGivesThePixelSizeAndTheBackendDecidesItsFormats) {
    NullRenderBackend backend;
    backend.SetSupportedColorFormats({ColorFormat::R8G8B8A8_UNorm});
    backend.SetSupportedDepthStencilFormats({DepthStencilFormat::D16_UNorm});
    RenderTexture texture({360, 640, ColorFormat::R16G16B16A16_SFloat, DepthStencilFormat::D32_SFloat});
    camera.SetTargetTexture(&texture);
    // The texture's size replaces the fixture's 450 by 800 as soon as it is set, before the
    // texture is created.
    EXPECT_EQ(camera.PixelWidth(), 360);
    EXPECT_EQ(camera.PixelHeight(), 640);
    // Neither format is supported here; once the colour is replaced, the depth format alone still
    // makes creation fail.
    EXPECT_FALSE(texture.Create(backend));
    texture.SetColorFormat(backend.DefaultColorFormat());
    EXPECT_FALSE(texture.Create(backend));
    texture.SetDepthStencilFormat(DepthStencilFormat::D16_UNorm);
    ASSERT_TRUE(texture.Create(backend));
    EXPECT_FALSE(texture.SetSize(10, 10));  // not while created
    texture.Release();
    EXPECT_TRUE(texture.SetSize(10, 10));
    EXPECT_EQ(backend.TextureCount(), 0u);
}

// The frame's cameras: the first active screen camera of the current scene in creation order
// (whatever order they were enabled in), the texture cameras in creation order; disabled,
// destroyed and other scenes' cameras are not found.
TEST(FrameCameras, AreTheCurrentScenesActiveCamerasInCreationOrder) {
    // A separate application, because the fixture's own camera would come first in the scene's
    // order.
    Application app;
    Scene& first = app.CreateScene("first");
    RenderTexture texture;
    auto& a = first.CreateObject("a").AddComponent<Camera>();
    auto& b = first.CreateObject("b").AddComponent<Camera>();
    auto& t1 = first.CreateObject("t1").AddComponent<Camera>();
    auto& t2 = first.CreateObject("t2").AddComponent<Camera>();
    t1.SetTargetTexture(&texture);
    t2.SetTargetTexture(&texture);
    // Each call starts with empty results and also checks that both lookups agree on the main
    // camera.
    const auto found = [&] {
        Camera* main = nullptr;
        std::vector<Camera*> textures;
        FindCameras(app, main, textures);
        EXPECT_EQ(FindMainCamera(app), main);
        return std::pair{main, textures};
    };
    EXPECT_EQ(found(), std::pair(&a, std::vector<Camera*>{&t1, &t2}));
    // Re-enabled later, still first in the scene's order.
    a.SetEnabled(false);
    t1.SetEnabled(false);
    EXPECT_EQ(found(), std::pair(&b, std::vector<Camera*>{&t2}));
    t1.SetEnabled(true);
    a.SetEnabled(true);
    EXPECT_EQ(found(), std::pair(&a, std::vector<Camera*>{&t1, &t2}));
    a.Object().SetActive(false);
    EXPECT_EQ(found().first, &b);
    first.Destroy(b);
    // With a inactive and b destroyed no screen camera is left, and the texture cameras do not
    // stand in for one.
    EXPECT_EQ(found().first, nullptr) << "a destroyed camera is not drawn through";
    a.Object().SetActive(true);
    EXPECT_EQ(found().first, &a);
    // Another scene made current: its own cameras only.
    Scene& second = app.CreateScene("second");
    using Found = std::pair<Camera*, std::vector<Camera*>>;
    // The pair's type is spelled out because nullptr and empty braces give the compiler nothing to
    // deduce it from.
    EXPECT_EQ(found(), Found(nullptr, {}));
    auto& c = second.CreateObject("c").AddComponent<Camera>();
    EXPECT_EQ(found().first, &c);
}
