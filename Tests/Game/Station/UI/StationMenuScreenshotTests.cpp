// The station menus drawn by the software renderer at 720 x 1280, filled from shipped station
// data, compared with the committed references. ACADEMY_UPDATE_SCREENSHOTS=1 writes them anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/UI/ExamStationMenu.h"
#include "Game/Station/StationTestSupport.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/ImageCompare.h"

namespace {

using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;

// One shipped station on its own (no map, no students), with the stand-ins the stations use,
// the student types, and a main document over the software renderer.
class StationMenuScreenshot : public ::testing::Test {
protected:
    // The shipped assets are loaded once and shared by the suite through a raw static pointer,
    // which TearDownTestSuite deletes. The fakes are registered here because the scene text in
    // Load names them by type, and the loader has to know those types by then.
    static void SetUpTestSuite() {
        assets = GameTestSupport::LoadShippedAssets().release();
        StationTests::RegisterStationFakes();
    }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    // Builds the scene around one station. The object's name and the state's type are used twice:
    // to create the component and, joined by #, as the reference the StudentStation uses to find
    // it, for example Mid Exam#ExamStationState. They go into the JSON unescaped, so they must not
    // contain quotes or backslashes.
    void Load(const std::string& object, const std::string& stateType, const std::string& data) {
        // The UI runtime gets its data folder, pictures and screen size before the scene is
        // loaded, because the scene contains a UiDocument. The size matches the backend's 720 x
        // 1280.
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(720, 1280);
        const std::string scene = R"({"name": "Shot", "objects": [
  {"name": "Services", "components": [
    {"type": "SceneController"}, {"type": "GameDatabase", "gameplayData": "GameplayData"},
    {"type": "StudentFakeBank"}, {"type": "StudentFakeSaveGame"},
    {"type": "StudentFakeGameManager", "listen": false, "patience": 0}, {"type": "StudentFakeStudentManager"},
    {"type": "StationFakeMapProgression"}, {"type": "StationFakeCamera"}, {"type": "StationFakeUiManager"},
    {"type": "StationFakeAudio"},
    {"type": "StudentTypeManager", "studentTypeDatabase": {"resources": ["StudentType.Applicant", "StudentType.Rookie",
      "StudentType.Cadet", "StudentType.Handler", "StudentType.Trainer"]}}]},
  {"name": ")" + object + R"(", "components": [{"type": ")" + stateType + R"(", "stationData": ")" + data +
                                  R"("}, {"type": "StudentStation", "state": ")" + object + "#" + stateType + R"("}]},
  {"name": "UI", "components": [{"type": "UiDocument", "panelSettings": "Panels/Main.json"}]}
]})";
        Engine::Assets::SceneLoader loader(*assets, {});
        app.AdoptScene(loader.LoadText(app, scene, "Shot.json"));
        bank = app.CurrentScene()->FindFirst<StudentTests::FakeBank>();
        // The bank must keep balances for credits to pay for later purchases, and it must raise
        // events for listeners to hear of them; both are switched on before the station is
        // initialised.
        bank->keepBalances = true;
        bank->raiseEvents = true;
        document = app.CurrentScene()->FindFirst<Engine::UI::UiDocument>();
        app.CurrentScene()->Find(object)->GetComponent<Game::Station::StudentStationBase>()->Initialize(0, true);
    }
    // The resource is looked up by its asset name and credited through an ordinary transaction, so
    // it takes the same path as other bank changes. Load has to run first, as it sets the bank
    // pointer.
    void Credit(const char* resource, uint64_t amount) {
        bank->TryPerformTransaction(BankTransaction(assets->Find<Game::Core::Data::ResourceData>(resource), amount,
                                                    BankTransactionType::Credit, TransactionSource::Core, "test", false));
    }
    // The frame is presented before its pixels are read back. The ASSERT leaves only this helper,
    // which is enough to avoid comparing an image that was not read.
    void ExpectLike(const std::string& name) {
        presenter.Present(app);
        Engine::Render::Image image;
        ASSERT_TRUE(backend.ReadPixels(image));
        const auto r = ImageCompare::CompareWithReference(image, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    // The order of these members matters: the cache is built on the backend and the presenter on
    // both. The application comes after them and so is destroyed before them, while the picture
    // cache its UI runtime points to still exists.
    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    Engine::Core::Application app;
    // Both point into the scene that Load adopts and are null until then; the fixture does not own
    // them.
    StudentTests::FakeBank* bank = nullptr;
    Engine::UI::UiDocument* document = nullptr;
};

}  // namespace

// The Mid Exam opened with its first three seats, two time levels and one experience level
// bought, and gold for the next seat only.
TEST_F(StationMenuScreenshot, TheMidExamsMenu) {
    Load("Mid Exam", "ExamStationState", "Station.MidExam");
    auto* exam = app.CurrentScene()->FindFirst<Game::Station::State::ExamStationState>();
    // Six amounts, 49500 in all, for the six purchases that follow. Each purchase is asserted, so
    // a change in the shipped prices that this sum no longer covers stops the test here instead of
    // showing up as a picture difference.
    Credit("Resource.Gold", 13000 + 2600 + 4700 + 9100 + 11000 + 9100);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(exam->TryUnlockSeat());
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(exam->TryUpgradeProcessingTime(0));
    ASSERT_TRUE(exam->TryUpgradeExperienceBonus(true));
    // Credited only after the purchases, so it cannot help pay for them and is there when the menu
    // is filled.
    Credit("Resource.Gold", 8400);

    auto& o = app.CurrentScene()->CreateObject("ExamStationMenu", &document->Object());
    // The object stays inactive until both layouts and the auto-hide flag are set, so the
    // component is not activated without them.
    o.SetActive(false);
    auto& menu = o.AddComponent<Game::Station::UI::ExamStationMenu>();
    menu.SetLayout("Screens/Stations/ExamStationMenu.xml");
    menu.SetStudentItemLayout("Screens/Stations/ExamStudentItem.xml");
    menu.SetAutoHide(true);
    o.SetActive(true);
    menu.Initialize(document->GetDocument());
    // The state is loaded before the screen is shown, and one frame is stepped so that the menu is
    // up to date when it is drawn.
    menu.LoadState(exam);
    menu.ShowScreen("Shot");
    app.StepFrames(1);
    // Checking the title first means a menu filled from the wrong station fails with a readable
    // text before the image comparison.
    ASSERT_EQ(menu.Title()->Text(), "Mid Exam");
    ExpectLike("MidExamMenu");
}
