#pragma once
// The station tests' small academy with the classroom menu and the booster dialog on a headless
// main document (1080 x 1920), the class buff reveal and the resource conversion as stand-ins the
// test drives, and the classroom's teacher and booster priced in the fixture's resources. A test
// may edit the assets and the scene before they are built, as with the station world.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Feedback/IClassBuffFeedbackManager.h"
#include "Game/Abstraction/IResourceConvertor.h"
#include "Game/Station/UI/ClassroomMenu.h"
#include "Game/Station/UI/UnlockBoosterDialog.h"
#include "StationTestSupport.h"

namespace ClassroomMenuTests {

// The reveal: what it was asked to show; the test completes it.
class FakeClassBuff final : public Framework::Core::BaseComponent<Game::Abstraction::Feedback::IClassBuffFeedbackManager>,
                            public Game::Abstraction::Feedback::IClassBuffFeedbackManager {
public:
    struct Shown {
        Engine::Core::Vec3 position;
        std::string name;
    };
    std::vector<Shown> shown;
    void Show(Engine::Core::Vec3 position, const std::string& name, Engine::Render::Sprite*) override {
        shown.push_back({position, name});
    }
    Engine::Core::Event<>& OnComplete() override { return complete; }
    Engine::Core::Event<> complete;
};

// The conversion as its dialog drives it: the test raises its start and its end.
class FakeConvertor final : public Framework::Core::BaseComponent<Game::Abstraction::IResourceConvertor>,
                            public Game::Abstraction::IResourceConvertor {
public:
    Engine::Core::Event<const std::string&>& ConversionStarted() override { return started; }
    Engine::Core::Event<bool>& ConversionEnded() override { return ended; }
    void PerformResourceConversion() override {}
    void EndConversion() override {}
    const std::vector<std::pair<Game::Abstraction::IResource*, uint64_t>>& ResourcesToConvert() const override {
        return none;
    }
    uint64_t ConversionCost() const override { return 0; }
    Game::Abstraction::IResource* ConversionCostResource() const override { return nullptr; }
    Engine::Core::Event<const std::string&> started;
    Engine::Core::Event<bool> ended;
    std::vector<std::pair<Game::Abstraction::IResource*, uint64_t>> none;
};

inline void RegisterMenuFakes() {
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<FakeClassBuff>("ClassMenuFakeClassBuff");
    r.RegisterComponent<FakeConvertor>("ClassMenuFakeConvertor");
}

using Json = nlohmann::json;
using Edit = StationTests::StationWorld::Edit;

// The menu objects and the stand-ins, added to a station scene.
inline void AddMenus(Json& scene, bool withDialog = true) {
    auto& services = scene["objects"][0]["components"];
    services.push_back({{"type", "ClassMenuFakeClassBuff"}});
    services.push_back({{"type", "ClassMenuFakeConvertor"}});
    Json ui = {{"name", "UI"},
               {"components", Json::array({{{"type", "UiDocument"}, {"panelSettings", "Panels/Main.json"}}})},
               {"children", Json::array()}};
    ui["children"].push_back(
        {{"name", "ClassroomMenu"},
         {"components",
          Json::array({{{"type", "ClassroomMenu"}, {"layout", "Screens/Stations/ClassroomMenu.xml"}, {"autoHide", true}}})}});
    if (withDialog)
        ui["children"].push_back({{"name", "UnlockBoosterDialog"},
                                  {"components", Json::array({{{"type", "UnlockBoosterDialog"},
                                                               {"layout", "Screens/Stations/UnlockBoosterDialog.xml"},
                                                               {"autoHide", true}}})}});
    scene["objects"].push_back(ui);
}

// Backend: where the menus' pictures are made (the null one, or the software renderer for the
// screenshots), at the screen size W x H.
template <class Backend, int W, int H>
struct MenuWorldOf {
    Backend backend{W, H};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    StationTests::StationWorld world;
    Engine::UI::UiDocument* document = nullptr;
    Game::Station::UI::ClassroomMenu* menu = nullptr;
    Game::Station::UI::UnlockBoosterDialog* dialog = nullptr;
    FakeClassBuff* classBuff = nullptr;
    FakeConvertor* convertor = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;

    explicit MenuWorldOf(const Edit& edit = {}, bool withDialog = true)
        : world([&](Json& assets, Json& scene) {
              // The world's application exists by now; its UI reads the shipped layouts.
              auto& runtime = Engine::Core::Application::Current().Global<Engine::UI::UiRuntime>();
              runtime.Configure(ACADEMY_SOURCE_DATA, &pictures);
              runtime.System().SetScreenSize(W, H);
              RegisterMenuFakes();
              AddMenus(scene, withDialog);
              if (edit) edit(assets, scene);
          }) {
        document = world.scene->FindFirst<Engine::UI::UiDocument>();
        menu = world.scene->FindFirst<Game::Station::UI::ClassroomMenu>(true);
        dialog = world.scene->FindFirst<Game::Station::UI::UnlockBoosterDialog>(true);
        classBuff = world.scene->FindFirst<FakeClassBuff>();
        convertor = world.scene->FindFirst<FakeConvertor>();
        audio = world.scene->FindFirst<GameTestSupport::FakeAudioManager>();
        world.ui->document = &document->GetDocument();
        // Balances kept and announced, so the rows see what the player holds.
        world.bank->keepBalances = true;
        world.bank->raiseEvents = true;
        world.Initialize();
        // As the UI manager does at start: every screen of the document, in scene order.
        menu->Initialize(document->GetDocument());
        if (dialog) dialog->Initialize(document->GetDocument());
    }

    Game::Station::State::ClassroomState& Class() { return *world.classroom; }
    Game::Core::Data::ResourceData* Resource(const std::string& name) {
        return world.assets->Find<Game::Core::Data::ResourceData>(name);
    }
    void SetBalance(const std::string& resource, uint64_t value) { world.bank->Set(Resource(resource), value); }
    // The classroom loaded and the menu shown, as the station menus' manager opens it.
    Game::Station::UI::ClassroomMenu& Open() {
        menu->LoadState(&Class());
        menu->ShowScreen("StationsUiManager");
        Layout();
        return *menu;
    }
    void Layout() { document->GetDocument().Update(); }
    static bool Tap(Engine::UI::Element* element) { return Framework::Core::UI::Documents::UiExtensions::TriggerClick(element); }
    static bool Shown(const Engine::UI::Element* e) {
        return e && Framework::Core::UI::Documents::UiExtensions::IsDisplayedSelf(*e);
    }
    // Buys the classroom's next levels without the menu (the bank pays).
    void BuyLevels(int count) {
        SetBalance("Gold", 1'000'000);
        SetBalance("Points", 1'000);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Class().TryLevelUp());
    }
};

using MenuWorld = MenuWorldOf<Engine::Render::NullRenderBackend, 1080, 1920>;

}  // namespace ClassroomMenuTests
