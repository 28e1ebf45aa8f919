// The generation rooms' menus on the shipped data (the rooms' own tables and pictures) drawn by the software renderer
// with the committed font, compared with the committed references. ACADEMY_UPDATE_SCREENSHOTS=1 writes the references
// anew.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"
#include "Game/Station/UI/GenerationStationMenu.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/ImageCompare.h"

namespace {

class GenerationMenuShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    GenerationMenuShot() {
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(720, 1280);
        scene.BeginBuild();
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        scene.CreateObject("Audio").AddComponent<GameTestSupport::FakeAudioManager>();
        bank = &scene.CreateObject("Bank").AddComponent<GameTestSupport::FakeBank>();
        stations = &scene.CreateObject("Stations").AddComponent<GameTestSupport::FakeStationManager>();
        for (auto* s : {&sideA, &sideB}) stations->sideStations.push_back(s);
        auto& o = scene.CreateObject("UI");
        document = &o.AddComponent<Engine::UI::UiDocument>();
        document->SetPanelSettingsPath("Panels/Main.json");
        scene.EndBuild();
        gold = assets->Find<Game::Core::Data::ResourceData>("Resource.Gold");
        points = assets->Find<Game::Core::Data::ResourceData>("Resource.AcademyPoints");
    }
    template <class S, class D>
    S& Room(const char* data) {
        auto& o = scene.CreateObject(data);
        o.SetActive(false);
        auto& state = o.AddComponent<S>();
        state.SetStationData(assets->Find<D>(data));
        o.SetActive(true);
        state.Initialize();
        return state;
    }
    template <class T>
    T& Screen(const char* name, const std::function<void(T&)>& setUp) {
        auto& o = scene.CreateObject(name, &document->Object());
        o.SetActive(false);
        T& screen = o.AddComponent<T>();
        setUp(screen);
        o.SetActive(true);
        screen.Initialize(document->GetDocument());
        return screen;
    }
    void ExpectLike(const std::string& name) {
        const auto r = ImageCompare::CompareFrameWithReference(presenter, backend, app, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    GameTestSupport::FakeStationWithState sideA{"A"}, sideB{"B"};
    Engine::Core::Application app;
    Engine::Core::Scene& scene = app.CreateScene("shot");
    GameTestSupport::FakeBank* bank = nullptr;
    GameTestSupport::FakeStationManager* stations = nullptr;
    Engine::UI::UiDocument* document = nullptr;
    Game::Core::Data::ResourceData* gold = nullptr;
    Game::Core::Data::ResourceData* points = nullptr;
};

// The Generation Room with its first track at level 2 and the second bought, three seats and a
// study-time level, gold for some of the prices but not all.
TEST_F(GenerationMenuShot, TheGenerationRoomsMenu) {
    using Game::Station::State::GenerationStationState;
    auto& room = Room<GenerationStationState, Game::Station::Data::GenerationStationData>("Station.GenerationRoom");
    bank->Set(gold, 100000);
    for (int i = 0; i < 3; ++i) room.TryUnlockSeat();
    room.TryLevelUp(0);
    room.TryLevelUp(1);
    room.TryUpgradeProcessingTime(0);
    bank->Set(gold, 1000);
    auto& menu = Screen<Game::Station::UI::GenerationStationMenu>("GenerationStationMenu", [](auto& m) {
        m.SetLayout("Screens/Stations/GenerationStationMenu.xml");
        m.SetAutoHide(true);
    });
    menu.LoadState(&room);
    menu.ShowScreen("StationsUiManager");
    app.StepFrames(1);
    ExpectLike("GenerationStationMenu");
}

// The Grooming Station bought, its one track at its first level, two side rooms open (the
// arrows show).
TEST_F(GenerationMenuShot, TheGroomingStationsMenu) {
    using Game::Station::State::AdvancedGenerationStationState;
    auto& room = Room<AdvancedGenerationStationState, Game::Station::Data::AdvancedGenerationStationData>(
        "Station.GroomingStation");
    bank->Set(gold, 100000);
    room.TryUnlockSeat();
    room.TryUpgradeWanderProcessingTime();
    bank->Set(gold, 600);
    auto& menu = Screen<Game::Station::UI::AdvancedGenerationStationMenu>("AdvancedGenerationStationMenu", [](auto& m) {
        m.SetLayout("Screens/Stations/AdvancedGenerationStationMenu.xml");
        m.SetAutoHide(true);
    });
    menu.LoadState(&room);
    menu.ShowScreen("StationsUiManager");
    app.StepFrames(1);
    ExpectLike("AdvancedGenerationStationMenu");
}

}  // namespace
