// The generation rooms' menus on the shipped data (the rooms' own tables and pictures) drawn
// by the software renderer with the committed font, compared with the committed references.
// ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/UI/AdvancedGenerationStationMenu.h"
#include "Game/Station/UI/GenerationStationMenu.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeStation.h"
#include "Game/Support/FakeStationManager.h"
#include "Game/Support/ScreenshotScene.h"
#include "Game/Support/ShippedAssets.h"

namespace {

// Listed by the scene's station manager, so built before the scene and gone after it.
struct SideRooms {
    GameTestSupport::FakeStationWithState sideA{"A"}, sideB{"B"};
};

class GenerationMenuShot : public ::testing::Test, protected SideRooms, protected GameTestSupport::ScreenshotScene {
protected:
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    GenerationMenuShot() {
        bank = &Service<GameTestSupport::FakeBank>("Bank");
        stations = &Service<GameTestSupport::FakeStationManager>("Stations");
        for (auto* s : {&sideA, &sideB}) stations->sideStations.push_back(s);
        EndBuild();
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
    void ExpectLike(const std::string& name) {
        const auto r = CompareWithReference(name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    GameTestSupport::FakeBank* bank = nullptr;
    GameTestSupport::FakeStationManager* stations = nullptr;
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
