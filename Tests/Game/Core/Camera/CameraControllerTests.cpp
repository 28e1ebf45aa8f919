// The camera controller: first start and restore, zoom operations, pinch steps, drags held in
// the rhombus of bounds, focus and follow, disabled control, and the effects camera's texture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderTexture.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Camera/CameraSettings.h"
#include "Game/Input/InteractionTestSupport.h"

namespace {

using namespace InteractionTests;
using Engine::Render::ColorFormat;
using Engine::Render::DepthStencilFormat;
using Game::Core::Camera::CameraController;

// Bounds from cell (0, 0), 10 x 10 cells: a rhombus with corners (0, 0.25), (5, -2.25),
// (10, 0.25) and (5, 2.75) around (5, 0.25), where a first start puts the camera.
struct CameraRig {
    // Wires the scene but does not start it. Saved records, formats and subscriptions can be put
    // in place between construction and Start, or Finish where no restore is wanted.
    explicit CameraRig(int screenWidth = 450, int screenHeight = 800) {
        settings.startingCameraPosition = {5, 0.25f, 0};
        save = &services.Add<FakeSaveGame>("Services");
        services.AddMap();
        input = &services.Add<FakeInputManager>("Services");
        auto& mainObject = services.scene.CreateObject("Main Camera");
        // The camera stands at z = -10 while its target stays at z = 0. Following must keep that
        // depth, which the first test checks with (5, 0.25, -10).
        mainObject.GetTransform().SetPosition({0, 0, -10});
        main = &mainObject.AddComponent<Engine::Render::Camera>();
        main->SetPixelSize(screenWidth, screenHeight);
        vfx = &services.scene.CreateObject("Vfx Camera", &mainObject).AddComponent<Engine::Render::Camera>();
        target = &services.scene.CreateObject("Camera Target").GetTransform();
        follow = &services.scene.CreateObject("Follow Camera").AddComponent<Engine::Render::FollowCamera>();
        follow->SetCamera(main);
        follow->SetFollow(target);
        // Differs from the 10 a first start ends on, so that expectation cannot be met by a value
        // left untouched.
        follow->SetOrthographicSize(5);
        camera = &services.Add<CameraController>("Cameras");
        camera->SetSettings(&settings);
        camera->SetCameras(main, vfx, follow, target);
    }
    // Creates everything and runs the first frame, then restores as the game's start-up does.
    CameraController& Start() {
        services.Finish();
        services.Frames(1);
        // Restoring comes last, once the scene is finished and has run a frame. A test that wants
        // a saved view has to fill the records before calling Start.
        camera->RestoreState();
        return *camera;
    }
    void Settle() { services.Frames(60); }  // a second of real time: every tween has ended

    // Declared before services and so destroyed after it: the controller in that scene was given
    // this object's address.
    Game::Core::Camera::CameraSettings settings;
    ServiceScene services;
    FakeSaveGame* save = nullptr;
    FakeInputManager* input = nullptr;
    Engine::Render::Camera* main = nullptr;
    Engine::Render::Camera* vfx = nullptr;
    Engine::Core::Transform* target = nullptr;
    Engine::Render::FollowCamera* follow = nullptr;
    CameraController* camera = nullptr;
};

// Compares each component with a tolerance and names the case on failure. It does not stop the
// test, so the remaining components and cases are still reported.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

}  // namespace

TEST(CameraController, AFirstStartIsWidestAtTheStartingPositionAndAReturnGetsTheSavedView) {
    CameraRig first;
    std::vector<float> zooms;
    // Subscribed before Start, to catch the zoom announced during the start itself. Exactly one
    // value is expected, with no intermediate sizes.
    first.camera->OnZoom().Subscribe([&](float z) { zooms.push_back(z); });
    first.Start();
    EXPECT_FLOAT_EQ(first.camera->CurrentZoom(), 10);
    EXPECT_EQ(zooms, std::vector<float>{10});  // the main camera's size, already applied
    EXPECT_FLOAT_EQ(first.main->OrthographicSize(), 10);
    EXPECT_FLOAT_EQ(first.vfx->OrthographicSize(), 10);
    ExpectNear(first.camera->CameraPosition(), {5, 0.25f, 0}, "start");
    ExpectNear(first.main->Position(), {5, 0.25f, -10}, "the view starts on its target");
    EXPECT_FLOAT_EQ(first.camera->CameraMoveSensitivity(), 3);

    // The point lies inside the rhombus: 1 of 5 units across and 0.75 of 2.5 up give 0.2 + 0.3 =
    // 0.5, below the 1 of an edge. The bounds therefore do not alter it before it is saved.
    first.camera->Focus({6, 1, 0}, 4, false);
    // Focus moves over time, so the tween has to end before saving if the record is to hold 4 and
    // (6, 1, 0).
    first.Settle();
    first.camera->SaveState();
    ASSERT_TRUE(first.save->records.count("CameraController"));
    // The exact text is compared, so renaming a key or changing the layout of the record shows up
    // here.
    EXPECT_EQ(first.save->records["CameraController"], R"({"zoom":4.0,"position":{"x":6.0,"y":1.0,"z":0.0}})");

    CameraRig back;
    // The second rig is a new scene that shares just the records with the first, so its view can
    // come from nowhere else.
    back.save->records = first.save->records;
    back.Start();
    EXPECT_FLOAT_EQ(back.camera->CurrentZoom(), 4);
    ExpectNear(back.camera->CameraPosition(), {6, 1, 0}, "restored");

    // A record whose values are not numbers would leave the view nowhere: the first-start view.
    CameraRig damaged;
    // x and z are still usable here, yet the record is rejected as a whole: the camera ends at x =
    // 5 and not at the saved 1.
    damaged.save->records["CameraController"] = R"({"zoom":"NaN","position":{"x":1.0,"y":"Infinity","z":0.0}})";
    // Has to exist before Start, where the damaged record is read and the warning written.
    Engine::Core::LogCapture log;
    damaged.Start();
    EXPECT_FLOAT_EQ(damaged.camera->CurrentZoom(), 10);
    ExpectNear(damaged.camera->CameraPosition(), {5, 0.25f, 0}, "damaged");
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "not numbers"));
}

TEST(CameraController, ZoomOperationsEndWhereTheirRulesSay) {
    CameraRig rig;
    CameraController& c = rig.Start();
    struct Step {
        const char* what;
        std::function<void()> act;
        float zoom;
        float previous;
    };
    // The steps build on one another, so their order matters. The zoom runs from 1 to 10 with 8 as
    // default. An argument of 0 asks for the default and is not clamped, while -3 is clamped to 1.
    // In the last column 0 means that nothing has been remembered.
    const Step steps[] = {
        {"Zoom(0) goes to the default", [&] { c.Zoom(0); }, 8, 0},
        {"Zoom(20) stops at the widest", [&] { c.Zoom(20); }, 10, 0},
        {"Zoom() goes to the closest", [&] { c.Zoom(); }, 1, 0},
        {"Zoom(-3) stops at the closest", [&] { c.Zoom(-3); }, 1, 0},
        {"Zoom(6)", [&] { c.Zoom(6); }, 6, 0},
        {"ResetZoom(true) without a cached zoom goes to the default", [&] { c.ResetZoom(true); }, 8, 0},
        {"Zoom(3)", [&] { c.Zoom(3); }, 3, 0},
        {"a cached Focus with zoom 0 remembers 3 and goes to the default",
         [&] {
             // The third argument asks for the current zoom, 3 from the step before, to be
             // remembered before the focus changes it.
             c.Focus({5, 0.25f, 0}, 0, true);
         },
         8, 3},
        {"ResetZoom(true) returns to the zoom before the focus", [&] { c.ResetZoom(true); }, 3, 3},
        {"an uncached Focus keeps what was remembered",
         [&] {
             // Without caching, the remembered 3 is neither replaced nor cleared, though the zoom
             // goes to 9.
             c.Focus({5, 0.25f, 0}, 9, false);
         },
         9, 3},
        {"ResetZoom(false) goes to the default", [&] { c.ResetZoom(false); }, 8, 3},
    };
    for (const Step& s : steps) {
        s.act();
        // Each tween must end before the next step, since a cached focus remembers the zoom of the
        // moment.
        rig.Settle();
        EXPECT_FLOAT_EQ(c.CurrentZoom(), s.zoom) << s.what;
        EXPECT_FLOAT_EQ(rig.main->OrthographicSize(), s.zoom) << s.what;
        EXPECT_FLOAT_EQ(c.PreviousZoomValue(), s.previous) << s.what;
    }

    // Zoom tweens run on real time: a paused game still zooms, over the transition's 0.3 s.
    rig.services.app.SetTimeScale(0);
    // The last step left the zoom at 8, so half way through the transition it has to lie between 8
    // and 4.
    c.Zoom(4);
    rig.services.Frames(9);  // 0.15 s: on the way
    EXPECT_GT(c.CurrentZoom(), 4);
    EXPECT_LT(c.CurrentZoom(), 8);
    // 19 frames in all, about 0.317 s, just past the 0.3 s of the transition.
    rig.services.Frames(10);
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 4);
}

TEST(CameraController, APinchOrWheelStepMovesTheZoomBySensitivityTimesMinusPointSixFive) {
    CameraRig rig;
    CameraController& c = rig.Start();
    c.Zoom(0);
    rig.Settle();
    // 0.05 x -0.65 x a sensitivity of 5 gives -0.1625. The change is there at once: no frames run
    // before the check.
    rig.input->zoom.Raise(0.05f);  // fingers spreading by a step: closer in
    EXPECT_NEAR(c.CurrentZoom(), 8 - 0.1625f, 1e-5f);
    rig.input->zoom.Raise(-0.05f);
    EXPECT_NEAR(c.CurrentZoom(), 8, 1e-5f);
    // 100 steps of 0.1625 would add 16.25 and end at 24.25, far beyond the limit of 10.
    for (int i = 0; i < 100; ++i) rig.input->zoom.Raise(-0.05f);
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 10);  // held at the widest
}

TEST(CameraController, ADragThatWouldLeaveTheRhombusStopsAtTheNearestPointOfItsEdges) {
    struct Case {
        const char* what;
        Vec2 to;        // where the drag would take the target
        Vec3 expected;  // where it ends
    };
    // An outside point is projected onto the nearest edge. (1.5, -3) lies (1.5, -3.25) from the
    // left corner; along the lower left edge's direction (2, -1) that is 6.25 / 5 = 1.25 steps,
    // which gives (2.5, -1). Where the projection falls beyond an edge's end, as for (-20, 0.25),
    // the corner itself is the result.
    const Case cases[] = {
        {"inside, it goes where it is dragged", {6, 0.5f}, {6, 0.5f, 0}},
        {"out through the lower left edge", {1.5f, -3}, {2.5f, -1, 0}},
        {"out through the lower right edge", {8.5f, -3}, {7.5f, -1, 0}},
        {"out through the upper right edge", {8.5f, 3.5f}, {7.5f, 1.5f, 0}},
        {"out through the upper left edge", {1.5f, 3.5f}, {2.5f, 1.5f, 0}},
        {"far left, onto the left corner", {-20, 0.25f}, {0, 0.25f, 0}},
        {"far below, onto the lower corner", {5, -30}, {5, -2.25f, 0}},
    };
    for (const Case& k : cases) {
        // A new rig for each case, so that every drag starts from (5, 0.25) at zoom 10.
        CameraRig rig;
        CameraController& c = rig.Start();
        std::vector<Vec3> moves;
        c.OnMove().Subscribe([&](Vec3 p) { moves.push_back(p); });
        rig.input->isDrag = true;
        // A drag moves the target by delta time x direction x sensitivity x 0.08 x zoom / 8.
        const float dt = rig.services.app.GetTime().deltaTime;
        // At zoom 10 this is 3 x 0.08 x 1.25 = 0.3.
        const float s = 3 * 0.08f * (c.CurrentZoom() / 8);
        const Vec2 offset = k.to - Vec2{5, 0.25f};
        // Works the movement formula backwards to get the drag that would land on the wanted
        // point. At 1/60 s per frame the divisor is 0.3 / 60 = 0.005, so one unit of movement
        // takes a drag of 200.
        rig.input->drag.Raise(Vec2{offset.x / (dt * s), offset.y / (dt * s)});
        ExpectNear(c.CameraPosition(), k.expected, k.what, 1e-3f);
        // One drag raises one event, and it carries the position after the bounds were applied,
        // not the one dragged to.
        ASSERT_EQ(moves.size(), 1u) << k.what;
        ExpectNear(moves[0], k.expected, k.what, 1e-3f);
    }
}

TEST(CameraController, DragsPanOnlyWhileTheyAreDragsAndControlIsOnButFocusAlwaysWorks) {
    CameraRig rig;
    CameraController& c = rig.Start();
    const Vec3 start = c.CameraPosition();
    rig.input->isDrag = false;  // a tap still under the hold threshold
    rig.input->drag.Raise(Vec2{100, 0});
    ExpectNear(c.CameraPosition(), start, "not yet a drag");

    rig.input->isDrag = true;
    rig.input->drag.Raise(Vec2{1e-6f, 0});  // too small to count
    ExpectNear(c.CameraPosition(), start, "a negligible drag");

    // Switching control off blocks the player's drag and pinch, but not the calls the game makes
    // itself, as the Focus below shows.
    c.EnableControl(false);
    rig.input->drag.Raise(Vec2{100, 0});
    rig.input->zoom.Raise(0.05f);
    ExpectNear(c.CameraPosition(), start, "control off: no pan");
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 10) << "control off: no pinch";
    c.Focus({3, 0.5f, 0}, 5, false);
    rig.Settle();
    ExpectNear(c.CameraPosition(), {3, 0.5f, 0}, "focus with control off");
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 5);
    EXPECT_EQ(rig.follow->Damping(), (Vec2{0.8f, 0.8f}));  // the transition's damping stays until a drag

    c.EnableControl(true);
    rig.input->drag.Raise(Vec2{100, 0});
    // At zoom 5 a drag of 100 moves the target 100 / 60 x 0.15 = 0.25 units, to about 3.25, which
    // is still inside the bounds. It takes effect at once, so no frames are needed.
    EXPECT_GT(c.CameraPosition().x, 3);
    EXPECT_EQ(rig.follow->Damping(), (Vec2{0.2f, 0.2f}));
}

TEST(CameraController, SetBoundsOfNothingIsIgnoredAndOtherBoundsMoveTheCorners) {
    CameraRig rig;
    CameraController& c = rig.Start();
    const auto before = c.Points();
    // A size of 0 by 0 would shrink the rhombus to a point, so the old corners have to stay.
    c.SetBounds(0, 0);
    EXPECT_EQ(c.Points(), before);
    // A cell along -y is a step of (0.5, -0.25) and a cell along +x one of (0.5, 0.25). From (0,
    // 0.25), 4 of the first lead to (2, -0.75) and 2 of the second to (1, 0.75); both together
    // give the far corner (3, -0.25).
    c.SetBounds(4, 2);  // 4 cells along -y, 2 along +x from cell (0, 0)
    EXPECT_EQ(c.Points()[0], (Vec2{0, 0.25f}));
    EXPECT_EQ(c.Points()[1], (Vec2{2, -0.75f}));
    EXPECT_EQ(c.Points()[2], (Vec2{3, -0.25f}));
    EXPECT_EQ(c.Points()[3], (Vec2{1, 0.75f}));
    EXPECT_TRUE(c.InsideBounds({1.5f, 0}));
    // The centre of the old bounds now lies outside, as the new rhombus ends at x = 3.
    EXPECT_FALSE(c.InsideBounds({5, 0.25f}));
}

TEST(CameraController, AFollowedActorHoldsTheViewUntilClearedAndAClearBeforeArrivalStaysClear) {
    CameraRig rig;
    CameraController& c = rig.Start();
    auto& actor = rig.services.scene.CreateObject("Student").GetTransform();
    actor.SetPosition({7, 1, 0});
    // A zoom of 0 stands for the default here too, hence the 8 checked below.
    c.FollowTarget(&actor, 0);
    // The view is handed to the actor once the transition is over, so the follow target is checked
    // after settling.
    rig.Settle();
    EXPECT_EQ(rig.follow->Follow(), &actor);
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 8);
    actor.SetPosition({8, 1, 0});
    rig.input->isDrag = true;
    // At zoom 8 this is 500 / 60 x 0.24 = 2 units to the left, applied to the target alone.
    rig.input->drag.Raise(Vec2{-500, 0});  // the target moves, the view stays on the actor
    rig.Settle();
    EXPECT_NEAR(rig.main->Position().x, 8, 1e-3f);
    EXPECT_LT(c.CameraPosition().x, 7);

    c.ClearTarget(true);
    EXPECT_EQ(rig.follow->Follow(), rig.target);
    // Taking over the actor's position keeps the view from jumping back to where the drag had left
    // the target.
    ExpectNear(c.CameraPosition(), {8, 1, 0}, "the target takes the actor's place");
    EXPECT_EQ(rig.follow->Damping(), (Vec2{0.2f, 0.2f}));
    rig.Settle();
    EXPECT_FLOAT_EQ(c.CurrentZoom(), 8);

    // Cleared while still on the way to the actor: the view is never handed to it afterwards.
    c.FollowTarget(&actor, 0);
    // 3 frames are 0.05 s, too short for the transition to have ended.
    rig.services.Frames(3);
    c.ClearTarget(false);
    // Long enough for a pending hand-over to fire if clearing had not cancelled it.
    rig.Settle();
    EXPECT_EQ(rig.follow->Follow(), rig.target);
}

TEST(CameraController, TheEffectsTextureTakesTheFirstSupportedFormatsOrTheEffectsCameraIsSwitchedOff) {
    using C = ColorFormat;
    using D = DepthStencilFormat;
    // Each case offers one colour and one depth format, asks for a pair and lists the warnings on
    // the way to what is finally used. Where works is false there is no texture, so the final
    // formats of that case are not compared.
    struct Case {
        const char* what;
        C supportedColor;  // the one format of each kind the backend offers
        D supportedDepth;
        C color;
        D depth;
        std::vector<std::string> warnings;
        bool works;
        C finalColor;
        D finalDepth;
    };
    const Case cases[] = {
        {"both supported",
         C::R16G16B16A16_SFloat,
         D::D24_UNorm_S8_UInt,
         C::R16G16B16A16_SFloat,
         D::D24_UNorm_S8_UInt,
         {},
         true,
         C::R16G16B16A16_SFloat,
         D::D24_UNorm_S8_UInt},
        {"the colour falls back to the default",
         C::R8G8B8A8_UNorm,
         D::D24_UNorm,
         C::B10G11R11_UFloatPack32,
         D::D24_UNorm,
         {"Camera Vfx render texture format B10G11R11_UFloatPack32 not supported, trying default"},
         true,
         C::R8G8B8A8_UNorm,
         D::D24_UNorm},
        {"the depth walks down to D16",
         C::R8G8B8A8_UNorm,
         D::D16_UNorm,
         C::R8G8B8A8_UNorm,
         D::D24_UNorm_S8_UInt,
         {"Camera Vfx render texture format D24_UNorm_S8_UInt not supported, trying D32_SFloat",
          "Camera Vfx render texture format D32_SFloat not supported, trying D24_UNorm",
          "Camera Vfx render texture format D24_UNorm not supported, trying D16_UNorm"},
         true,
         C::R8G8B8A8_UNorm,
         D::D16_UNorm},
        {"no depth format at all",
         C::R8G8B8A8_UNorm,
         D::None,
         C::R8G8B8A8_UNorm,
         D::D32_SFloat_S8_UInt,
         {"Camera Vfx render texture format D32_SFloat_S8_UInt not supported, trying D32_SFloat",
          "Camera Vfx render texture format D32_SFloat not supported, trying D24_UNorm",
          "Camera Vfx render texture format D24_UNorm not supported, trying D16_UNorm"},
         false,
         C::R8G8B8A8_UNorm,
         D::D16_UNorm},
    };
    for (const Case& k : cases) {
        Engine::Render::NullRenderBackend backend;  // outlives the texture made on it
        CameraRig rig;
        backend.SetSupportedColorFormats({k.supportedColor});
        backend.SetSupportedDepthStencilFormats({k.supportedDepth});
        // Backend and formats are set before Finish, because the texture is made there: no frame
        // runs before it is checked.
        rig.services.app.Global<Engine::Render::RenderDevice>().SetBackend(&backend);
        rig.camera->SetVfxFormats(k.color, k.depth);
        Engine::Core::LogCapture log;
        rig.services.Finish();

        std::vector<std::string> warnings;
        for (const auto& line : log.Lines())
            if (line.level == Engine::Core::LogLevel::Warning) warnings.push_back(line.text);
        // Compares the whole list, so the order of the fallbacks and their number count as well.
        // Going from D24_UNorm_S8_UInt down to D16_UNorm takes three warnings. When D16_UNorm
        // fails too there is nothing left to try, and the error checked next takes the place of a
        // fourth.
        EXPECT_EQ(warnings, k.warnings) << k.what;
        const bool failed =
            log.Contains(Engine::Core::LogLevel::Error,
                         "Camera Vfx render texture supported format check failed. disabling vfx camera");
        EXPECT_EQ(failed, !k.works) << k.what;
        // The failure switches off the effects camera's object; the main camera is a separate
        // object above it.
        EXPECT_EQ(rig.vfx->Object().ActiveSelf(), k.works) << k.what;
        Engine::Render::RenderTexture* texture = rig.vfx->TargetTexture();
        // An assertion, because the lines after the check below use the texture and a wrong null
        // has to end the test first.
        ASSERT_EQ(texture != nullptr, k.works) << k.what;
        if (!texture) continue;
        EXPECT_TRUE(texture->IsCreated()) << k.what;
        EXPECT_EQ(texture->GetColorFormat(), k.finalColor) << k.what;
        EXPECT_EQ(texture->GetDepthStencilFormat(), k.finalDepth) << k.what;
        EXPECT_EQ(rig.vfx->PixelWidth(), 360) << k.what;  // 450 x 800 at 640 high
        EXPECT_EQ(rig.vfx->PixelHeight(), 640) << k.what;
    }

    // The width follows the screen's shape, the height is always 640.
    struct Size {
        int width, height, textureWidth;
    };
    // Fractions are rounded up: 1080 / 2340 x 640 = 295.4 gives 296, and 2560 / 1440 x 640 =
    // 1137.8 gives 1138. The landscape screen shows that the texture may be wider than it is high.
    for (const Size& s :
         {Size{1080, 2340, 296}, Size{1440, 2560, 360}, Size{2560, 1440, 1138}, Size{1170, 2532, 296}}) {
        CameraRig rig(s.width, s.height);
        // Finish alone creates the texture, so neither a frame nor a restore is needed for the
        // sizes.
        rig.services.Finish();
        ASSERT_NE(rig.vfx->TargetTexture(), nullptr);
        EXPECT_EQ(rig.vfx->PixelWidth(), s.textureWidth) << s.width << " x " << s.height;
        EXPECT_EQ(rig.vfx->PixelHeight(), 640) << s.width << " x " << s.height;
    }
}
