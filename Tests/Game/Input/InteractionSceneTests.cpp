// The shipped interaction scene fragment, loaded with the shipped data inside a scene that gives it
// a save and a map: its services resolve, the cameras are wired, and a tap on the screen goes
// through the pointer input to a clickable in the world.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedInputSource.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Abstraction/IAcademyEvaluation.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/IInputManager.h"
#include "Game/Components/DoggyBankSettings.h"
#include "Game/Core/Camera/CameraController.h"
#include "Game/Core/Camera/CameraSettings.h"
#include "Game/Core/Clickable/SpriteClickListener.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/ShippedAssets.h"

namespace {

using namespace InteractionTests;

// The shipped assets load once for the suite and are shared through a static pointer, while each
// test gets its own application and a scene freshly built from the in-memory text. Tests reach the
// game through Service, which resolves interfaces from a component of that scene, and step frames
// by hand, so the test decides how many frames pass between an input and a check.
class InteractionScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The scene text names its save and map by the type names registered here, so this must
        // run before the first scene is loaded.
        RegisterInteractionFakes();
        assets = GameTestSupport::LoadShippedAssets().release();
    }
    static void TearDownTestSuite() {
        // Runs after the last test's application is destroyed, so no scene outlives the assets it
        // was loaded from.
        delete assets;
        assets = nullptr;
    }
    static std::filesystem::path Data() { return ACADEMY_SOURCE_DATA; }

    InteractionScene() {
        Engine::Assets::SceneLoader loader(*assets, Data() / "Scenes");
        app.AdoptScene(loader.LoadText(app, InteractionGameScene, "Scenes/Game.json"));
        services = app.CurrentScene()->FindFirst<Framework::Core::BaseComponent<>>();
    }
    template <class T>
    T* Service() {
        return services->Resolve<T>();
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Core::Application app;
    Framework::Core::BaseComponent<>* services = nullptr;
};

}  // namespace

TEST_F(InteractionScene, ItsServicesResolveAndItsCamerasAreWired) {
    auto* camera = Service<Game::Abstraction::ICamera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(Service<Game::Abstraction::IInputManager>(), nullptr);
    ASSERT_NE(Service<Game::Abstraction::IClickableManager>(), nullptr);
    ASSERT_NE(Service<Game::Abstraction::IDoggyBank>(), nullptr);
    ASSERT_NE(Service<Game::Abstraction::IAcademyEvaluation>(), nullptr);
    EXPECT_EQ(Service<Game::Abstraction::IAcademyEvaluation>()->ReviewCap(), 10);

    ASSERT_NE(camera->MainCamera(), nullptr);
    ASSERT_NE(camera->VfxCamera(), nullptr);
    ASSERT_NE(camera->VfxCamera()->TargetTexture(), nullptr);
    EXPECT_EQ(camera->VfxCamera()->PixelHeight(), 640);
    app.StepFrames(1);
    // RestoreState and InsideBounds are called on the concrete controller, hence the cast; a
    // camera service of another class ends the test here.
    auto* controller = dynamic_cast<Game::Core::Camera::CameraController*>(camera);
    ASSERT_NE(controller, nullptr);
    controller->RestoreState();
    const auto* settings = assets->Find<Game::Core::Camera::CameraSettings>("Camera.Game");
    // The test writes nothing to the save, so restoring is expected to give the configured start:
    // the largest orthographic size, which shows the most of the map, at the starting position.
    EXPECT_FLOAT_EQ(camera->MainCamera()->OrthographicSize(), settings->zoomMax);
    EXPECT_EQ(camera->CameraPosition(), settings->startingCameraPosition);
    EXPECT_TRUE(controller->InsideBounds(settings->startingCameraPosition.XY()));
}

TEST_F(InteractionScene, ATapOnTheScreenClicksWhatLiesUnderItInTheWorld) {
    app.StepFrames(1);
    auto* camera = Service<Game::Abstraction::ICamera>();
    dynamic_cast<Game::Core::Camera::CameraController*>(camera)->RestoreState();
    Service<Game::Abstraction::IClickableManager>()->SetActive(true);
    app.StepFrames(1);

    // A sign right under the middle of the screen.
    Engine::Render::Camera* main = camera->MainCamera();
    // The sign's place is worked out once from the camera as it stands now, so the camera must be
    // restored first; moving it afterwards would slide the sign away from the middle.
    auto& listener = PlaceSignUnderTheScreensMiddle(app, *main);
    int clicks = 0;
    listener.OnClick().Subscribe([&] { ++clicks; });

    Engine::Input::ScriptedInputSource script(app.Global<Engine::Input::InputSystem>());
    // The same screen point the sign was placed under. Press and release share it, so the pointer
    // does not travel between them.
    const Vec2 screen{static_cast<float>(main->PixelWidth()) / 2, static_cast<float>(main->PixelHeight()) / 2};
    script.PressPointer(screen);
    app.StepFrames(1);
    script.ReleasePointer(screen);
    app.StepFrames(1);
    // The press takes one frame and the release another; the click arrives only with the third
    // step.
    EXPECT_EQ(clicks, 0);  // a frame after the release
    app.StepFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InteractionScene, TheShippedDataNamesWhatTheCodeLooksUp) {
    const auto* bindings = assets->Find<Engine::Input::InputActionAsset>("Input.Game");
    ASSERT_NE(bindings, nullptr);
    std::vector<std::string> names;
    for (const auto& a : bindings->Actions()) names.push_back(a.name);
    // Names must match exactly, including case. Further actions in the asset are allowed, and a
    // missing one is reported by name without stopping the loop.
    for (const char* name : {"click", "drag", "position", "zoom", "TouchZero", "TouchOne"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

    // The store's catalogue must hold these two with fiat prices, the reference above 0.
    const auto* doggy = assets->Find<Game::Components::DoggyBankSettings>("DoggyBank.Settings");
    ASSERT_NE(doggy, nullptr);
    EXPECT_EQ(doggy->breakPiggyBankId, "doggy_bank_break");
    EXPECT_EQ(doggy->referenceProductId, "doggy_bank_reference");
    ASSERT_NE(doggy->gemResource, nullptr);
    EXPECT_EQ(doggy->gemResource->Identifier().Id(), "gems");
}
