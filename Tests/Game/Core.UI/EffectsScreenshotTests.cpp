// The shipped effects drawn by the software renderer on a seeded random source, compared with
// their committed pictures: the resource vacuum halfway through its flight toward a point up
// the screen (where a balance label would be), and a classroom's upgrade outline halfway through
// its rise round a room of desks. ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/World/Grid.h"
#include "Game/Core.UI/VFX/Resources/ResourcesVacuumFeedback.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeCamera.h"
#include "Game/Support/FakeClassroom.h"
#include "Game/Support/FakeMapManager.h"
#include "Game/Support/FakeResource.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/FakeUiManager.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/ImageCompare.h"

namespace {

// A 4 x 4 room from cell (0, 0) with its outline, under a camera looking at its middle.
constexpr const char* ShotScene = R"({"name": "Game", "objects": [
  {"name": "Services", "components": [{"type": "SceneController"}, {"type": "PoolManager"},
    {"type": "ShotAudio"}, {"type": "ShotCamera"}, {"type": "ShotUi"}, {"type": "ShotMap"},
    {"type": "Grid", "cellSize": [1, 0.5, 1]}, {"type": "ShotStations"}]},
  {"name": "Main Camera", "position": [0, 1, -10],
   "components": [{"type": "Camera", "orthographicSize": 3, "backgroundColor": [0.36, 0.42, 0.5, 1]}]},
  {"include": "Parts/Effects.Game.json"},
  {"name": "Classroom", "components": [{"type": "ShotClassroom"},
    {"type": "StationUpgradeVfxFeedback", "startPosition": [0, 4, 0], "width": 4, "height": 4,
     "zSorting": [-1, -1, 0, 0]}]}
]})";

class EffectsScreenshot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assets = GameTestSupport::LoadShippedAssets().release();
        auto& r = Engine::Assets::TypeRegistry::Instance();
        r.RegisterComponent<GameTestSupport::FakeAudioManager>("ShotAudio");
        r.RegisterComponent<GameTestSupport::FakeCamera>("ShotCamera");
        r.RegisterComponent<GameTestSupport::FakeUiManager>("ShotUi");
        r.RegisterComponent<GameTestSupport::FakeMapManager>("ShotMap");
        r.RegisterComponent<GameTestSupport::FakeStationManager>("ShotStations");
        r.RegisterComponent<GameTestSupport::FakeClassroom>("ShotClassroom");
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    EffectsScreenshot() {
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, ShotScene, "Scenes/Game.json"));
        scene = app.CurrentScene();
        camera = scene->Find("Main Camera")->GetComponent<Engine::Render::Camera>();
        scene->FindFirst<GameTestSupport::FakeCamera>()->main = camera;
        // The room's desks, one a cell, for the outline to stand round.
        auto* grid = scene->FindFirst<Engine::World::Grid>();
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y) {
                auto& o = scene->CreateObject("Desk");
                o.GetTransform().SetPosition(grid->GetCellCenterWorld({x, y, 0}));
                auto& r = o.AddComponent<Engine::Render::SpriteRenderer>();
                r.SetSprite(Engine::Render::SpriteLibrary::Get("Art/World/Seats/classroom_desk/idle_00.svg"));
                r.SetPixelsPerUnit(64);
                r.SetPivot({0.5f, 0.2f});
            }
        app.StepFrames(1);
    }
    void ExpectLike(const std::string& name) {
        const auto r = ImageCompare::CompareFrameWithReference(presenter, backend, app, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Render::SoftwareRenderBackend backend{360, 640};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    Engine::Core::Scene* scene = nullptr;
    Engine::Render::Camera* camera = nullptr;
};

}  // namespace

TEST_F(EffectsScreenshot, TheVacuumMidFlight) {
    GameTestSupport::FakeResource gold("Resource.Gold");
    gold.icon = Engine::Render::SpriteLibrary::Get("Art/Icons/gold.svg");
    auto* vacuum = scene->FindFirst<Game::Core::UI::VFX::Resources::ResourcesVacuumFeedback>();
    ASSERT_NE(vacuum, nullptr);
    vacuum->Spawn(&gold, nullptr, {-0.8f, -0.4f, 0});
    // Without a label the attractor is put where one would be: up and right on the screen.
    vacuum->Attractor("Resource.Gold")->GetTransform().SetPosition({1.1f, 3.4f, 0});
    app.StepFrames(24);
    ExpectLike("VacuumMidFlight");
}

TEST_F(EffectsScreenshot, AClassroomOutlineMidRise) {
    scene->FindFirst<GameTestSupport::FakeClassroom>()->levelChanged.Raise(2, false);
    app.StepFrames(6);
    ExpectLike("OutlineMidRise");
}
