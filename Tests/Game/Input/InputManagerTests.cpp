// Pointer input over the shipped bindings: taps, drags and their hold threshold, the pause,
// pinches from two fingers, and the pointer's world position.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Input/ScriptedInputSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FollowCamera.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Camera/CameraSettings.h"
#include "Game/Input/InputManager.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/RegisterTypes.h"

namespace {

using namespace InteractionTests;
using Engine::Input::InputActionAsset;

// The database is built at the first call and kept in a static, so all rigs share one set of
// bindings. The returned asset belongs to it: callers must neither delete nor change it.
InputActionAsset* ShippedBindings() {
    static std::unique_ptr<Engine::Assets::AssetDatabase> assets = [] {
        // The types have to be registered before the data that names them is loaded, and the
        // references are resolved only once everything is in.
        Game::RegisterTypes();
        auto db = std::make_unique<Engine::Assets::AssetDatabase>();
        const std::filesystem::path root(ACADEMY_SOURCE_DATA);
        db->LoadGameData(root, root.parent_path());
        db->Resolve();
        return db;
    }();
    return assets->Find<InputActionAsset>("Input.Game");
}

// The pointer input and the camera it feeds, on a 450 x 800 screen; the camera starts widest
// (orthographic size 10) over (5, 0.25).
struct PointerRig {
    // Builds the scene but does not start it, so a test can still change settings before `Start`.
    // The bindings are only pointed to and must outlive the rig.
    explicit PointerRig(InputActionAsset* bindings = ShippedBindings()) {
        services.Add<FakeSaveGame>("Services");
        services.AddMap();
        auto& player = services.Add<Engine::Input::PlayerInput>("Input");
        player.SetActionAsset(bindings);
        input = &services.Add<Game::Input::InputManager>("Input");
        input->SetPlayerInput(&player);
        auto& mainObject = services.scene.CreateObject("Main Camera");
        mainObject.GetTransform().SetPosition({0, 0, -10});
        auto* main = &mainObject.AddComponent<Engine::Render::Camera>();
        // At orthographic size 10 the view is 20 units high over 800 pixels, or 40 pixels a unit.
        // The pixel (225, 400) is the centre and so falls on the camera's own position.
        main->SetPixelSize(450, 800);
        auto* target = &services.scene.CreateObject("Camera Target").GetTransform();
        auto* follow = &services.scene.CreateObject("Follow").AddComponent<Engine::Render::FollowCamera>();
        follow->SetCamera(main);
        follow->SetFollow(target);
        settings.startingCameraPosition = {5, 0.25f, 0};
        camera = &services.Add<Game::Core::Camera::CameraController>("Cameras");
        camera->SetSettings(&settings);
        camera->SetCameras(main, nullptr, follow, target);
    }
    // The listeners are added only after the first frame and the restored camera, so nothing
    // raised during the start is recorded. They capture `this`, so a rig must not be copied or
    // moved once started.
    void Start() {
        services.Finish();
        services.Frames(1);
        camera->RestoreState();
        input->Zoom().Subscribe([this](float z) { zooms.push_back(z); });
        input->Drag().Subscribe([this](Vec2 d) { drags.push_back(d); });
        input->ClickStarted().Subscribe([this] { clicks.push_back("started"); });
        input->Click().Subscribe([this] { clicks.push_back("click"); });
        input->ClickRelease().Subscribe([this] { clicks.push_back("release"); });
    }
    void Frame() { services.Frames(1); }

    // Declared before `services` so that it is destroyed after it: the camera controller in that
    // scene was given this object's address.
    Game::Core::Camera::CameraSettings settings;
    ServiceScene services;
    // Built from the application inside `services`, so it has to stay below that member.
    Engine::Input::ScriptedInputSource script{services.app.Global<Engine::Input::InputSystem>()};
    Game::Input::InputManager* input = nullptr;
    Game::Core::Camera::CameraController* camera = nullptr;
    std::vector<float> zooms;
    std::vector<Vec2> drags;
    std::vector<std::string> clicks;
};

}  // namespace

TEST(InputManager, APressHeldStillNeverBecomesADragAndItsReleaseIsATap) {
    PointerRig rig;
    rig.Start();
    EXPECT_TRUE(rig.input->IsDrag());  // before the first press nothing holds it back
    rig.script.PressPointer({225, 400});
    // One second of holding, over three times the 0.3 s threshold. The threshold is still whole
    // afterwards because only frames in which the pointer moves count it down.
    for (int i = 0; i < 60; ++i) rig.Frame();
    EXPECT_FLOAT_EQ(rig.input->DragThresh(), 0.3f);
    EXPECT_FALSE(rig.input->IsDrag());
    EXPECT_TRUE(rig.drags.empty());
    rig.script.ReleasePointer({225, 400});
    rig.Frame();
    // A single release raises both events, the click first. The pointer's z is 0, on the world's
    // plane and not at the camera's -10.
    EXPECT_EQ(rig.clicks, (std::vector<std::string>{"started", "click", "release"}));
    const Vec3 world = rig.input->PointerWorldPosition();
    EXPECT_NEAR(world.x, 5, 1e-4f);
    EXPECT_NEAR(world.y, 0.25f, 1e-4f);
    EXPECT_EQ(world.z, 0);
    EXPECT_EQ(rig.input->PointerScreenPosition(), (Vec2{225, 400}));
}

TEST(InputManager, ADragCountsOnlyItsMovingFramesAndPansOnceItHasBeenHeldLongEnough) {
    PointerRig rig;
    rig.Start();
    const Vec3 start = rig.camera->CameraPosition();
    rig.script.PressPointer({225, 400});
    rig.Frame();
    for (int i = 0; i < 10; ++i) {
        rig.script.MovePointer({225.0f + 2 * static_cast<float>(i + 1), 400});
        rig.Frame();
    }
    // A sixth of a second of moving frames: still not a drag, and the camera stays.
    EXPECT_NEAR(rig.input->DragThresh(), 0.3f - 10.0f / 60, 1e-5f);
    EXPECT_FALSE(rig.input->IsDrag());
    ASSERT_EQ(rig.drags.size(), 10u);
    // Two pixels to the right give -10, so a drag is the pixel move times five with its sign
    // turned.
    EXPECT_EQ(rig.drags[0], (Vec2{-10, -0}));  // the finger moved right: the view goes left
    EXPECT_EQ(rig.camera->CameraPosition(), start);
    // Carries on from 245, where the first loop ended, so there is no jump. Twenty moving frames
    // make 0.33 s, past the 0.3 s, and only then may the camera follow.
    for (int i = 0; i < 10; ++i) {
        rig.script.MovePointer({245.0f + 2 * static_cast<float>(i + 1), 400});
        rig.Frame();
    }
    EXPECT_TRUE(rig.input->IsDrag());
    EXPECT_LT(rig.camera->CameraPosition().x, start.x);
}

TEST(InputManager, WhileTheGameIsPausedADragNeitherBecomesOneNorMovesTheCamera) {
    PointerRig rig;
    rig.Start();
    const Vec3 start = rig.camera->CameraPosition();
    // Set after `Start`, which needs a running frame. The 60 moves are still reported as drags,
    // but the hold is counted in game time, which stands still, so the threshold stays at 0.3.
    rig.services.app.SetTimeScale(0);
    rig.script.PressPointer({225, 400});
    rig.Frame();
    for (int i = 0; i < 60; ++i) {
        rig.script.MovePointer({225.0f + 3 * static_cast<float>(i + 1), 400});
        rig.Frame();
    }
    EXPECT_EQ(rig.drags.size(), 60u);
    EXPECT_FLOAT_EQ(rig.input->DragThresh(), 0.3f);
    EXPECT_FALSE(rig.input->IsDrag());
    EXPECT_EQ(rig.camera->CameraPosition(), start);
}

TEST(InputManager, PinchStepsAreAtMostOneTwentiethPositiveWhileTheFingersSpread) {
    struct Case {
        const char* what;
        float zoomNegativeValue;
        Vec2 first, second;  // where the fingers go in the frame of the step
        float expected;
    };
    // The fingers came down at (100, 100) and (300, 100).
    const Case cases[] = {
        {"closing by 40 pixels", 1, {120, 100}, {280, 100}, -0.05f},
        {"spreading by 10 pixels", 1, {95, 100}, {305, 100}, 0.05f},
        {"closing by 0.4 pixels", 1, {100, 100}, {299.6f, 100}, -0.02f},
        {"spreading by 0.2 pixels, doubled", 2, {100, 100}, {300.2f, 100}, 0.02f},
    };
    for (const Case& c : cases) {
        PointerRig rig;
        rig.input->SetZoomFactors(c.zoomNegativeValue, 1);
        rig.Start();
        rig.script.TouchDown(1, {100, 100});
        rig.script.TouchDown(2, {300, 100});
        rig.Frame();
        EXPECT_TRUE(rig.input->IsZooming()) << c.what;
        // The frame in which the second finger lands already reports a step of its own, so the
        // list is emptied to leave only the move under test.
        rig.zooms.clear();
        rig.script.TouchMove(1, c.first);
        rig.script.TouchMove(2, c.second);
        rig.Frame();
        ASSERT_EQ(rig.zooms.size(), 1u) << c.what;
        EXPECT_NEAR(rig.zooms[0], c.expected, 1e-4f) << c.what;
    }

    // A step after the first finger moved in the frame before counts only this frame's move.
    PointerRig rig;
    rig.Start();
    rig.script.TouchDown(1, {100, 100});
    rig.script.TouchDown(2, {300, 100});
    rig.Frame();
    rig.script.TouchMove(1, {80, 100});
    rig.script.TouchMove(2, {300.0f, 100});
    rig.Frame();
    rig.zooms.clear();
    // The fingers are 220 apart and close to 219.6, giving -0.02. If the first finger's earlier 20
    // pixels were counted again, the step would come out as +0.05.
    rig.script.TouchMove(2, {299.6f, 100});
    rig.Frame();
    ASSERT_EQ(rig.zooms.size(), 1u);
    EXPECT_NEAR(rig.zooms[0], -0.02f, 1e-4f);
}

TEST(InputManager, DragsAreHeldBackDuringAPinchAndComeBackWhenTheSecondFingerLifts) {
    PointerRig rig;
    rig.Start();
    rig.script.TouchDown(1, {100, 100});
    rig.Frame();
    rig.script.TouchMove(1, {110, 100});
    rig.Frame();
    EXPECT_EQ(rig.drags.size(), 1u);

    rig.script.TouchDown(2, {300, 100});
    rig.Frame();
    for (int i = 0; i < 5; ++i) {
        rig.script.TouchMove(1, {120.0f + static_cast<float>(i), 100});
        rig.script.TouchMove(2, {290.0f - static_cast<float>(i), 100});
        rig.Frame();
    }
    EXPECT_EQ(rig.drags.size(), 1u);
    EXPECT_EQ(rig.zooms.size(), 6u);           // the second finger's arrival and five steps
    EXPECT_LT(rig.input->DragThresh(), 0.3f);  // the moving frames still count toward the hold

    rig.script.TouchUp(2, {286, 100});
    rig.Frame();
    EXPECT_FALSE(rig.input->IsZooming());
    rig.script.TouchMove(1, {140, 100});
    // The first finger was last at 124, so the move is 16 pixels and the drag -80. Measured from
    // 110, where it stood before the pinch, it would be -150: the position must be followed during
    // the pinch too.
    rig.Frame();
    EXPECT_EQ(rig.drags.size(), 2u);
    EXPECT_EQ(rig.drags.back(), (Vec2{-80, -0}));
}

TEST(InputManager, AnActionMissingFromTheBindingsStopsTheGameNamingIt) {
    // Declared before the rig so that it outlives it. The list of actions below is a copy, and
    // removing one from it leaves the shared bindings whole for the other tests.
    InputActionAsset incomplete;
    auto actions = ShippedBindings()->Actions();
    std::erase_if(actions, [](const auto& a) { return a.name == "TouchOne"; });
    incomplete.SetActions(actions);
    PointerRig rig(&incomplete);
    try {
        // `Finish` is called directly, without the rest of `Start`, since the missing action must
        // already stop the game here. The message has to hold the name in quotes.
        rig.services.Finish();
        ADD_FAILURE() << "started without TouchOne";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("\"TouchOne\""), std::string::npos) << e.what();
    }
}
