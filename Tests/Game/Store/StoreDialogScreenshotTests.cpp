// The store's dialogs and self-opening screens drawn by the software renderer with the shipped
// catalogue, compared with the committed references: the bundle dialog, the crate dialog of the
// free crate and of a gem-priced one, the VIP pass and the sale notice (with its named gradient).
// ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
#include <gtest/gtest.h>

#include <functional>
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
#include "Game/Core.UI/NavigationFakes.h"
#include "Game/Core.UI/ShellAdFakes.h"
#include "Game/Core.UI/ShellServiceFakes.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/BundleResourceItem.h"
#include "Game/Store/UI/StoreBundleDialog.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"
#include "Game/Store/UI/SummerSaleModal.h"
#include "Game/Store/UI/SupplyCrateResourceItem.h"
#include "Game/Store/UI/VipPassMenu.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Student/StudentTestSupport.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeDoggyBank.h"
#include "Game/Support/FakeFreeCrateManager.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Support/FakeUiManager.h"
#include "Game/Support/ShippedAssets.h"
#include "Support/ImageCompare.h"

using namespace Game::Store;
using namespace Game::Store::UI;

namespace {

// Each test draws one screen over fake services and compares the rendered frame with a stored
// picture. Whatever a screen shows comes from the shipped assets or from values set on the fakes,
// so changing a fake's default can change a picture.
class StoreDialogScreenshot : public ::testing::Test {
protected:
    // The loader returns an owning pointer; release hands it to the static member, and
    // TearDownTestSuite deletes it. One load serves the whole suite.
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    StoreDialogScreenshot() {
        // The runtime gets its data folder and texture cache before the UiDocument is added
        // further down. The cache is kept by address, so it has to live as long as app.
        app.Global<Engine::UI::UiRuntime>().Configure(ACADEMY_SOURCE_DATA, &pictures);
        // Must equal the size given to the backend below, so that the layout fills the picture
        // exactly.
        app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(720, 1280);
        scene.BeginBuild();
        scene.CreateObject("SceneController").AddComponent<Framework::Core::SceneController>();
        scene.CreateObject("Audio").AddComponent<GameTestSupport::FakeAudioManager>();
        bank = &Service<GameTestSupport::FakeBank>("Bank");
        store = &Service<GameTestSupport::FakeStoreManager>("Store");
        store->freeCrates = &crates;
        ads = &Service<ShellParts::FakeAdManager>("Ads");
        idle = &Service<ShellParts::FakeIdleTimeManager>("IdleTime");
        Service<GameTestSupport::FakeUiManager>("UiManager");
        Service<NavigationTest::FakeGoldFrenzy>("GoldFrenzy");
        Service<GameTestSupport::FakeDoggyBank>("DoggyBank").gemValue = 600;
        Service<StudentTests::FakeSpawnInterval>("Spawn").maxFreeAdPromotion = 3;
        crates.ad = &ad;
        auto& o = scene.CreateObject("UI");
        document = &o.AddComponent<Engine::UI::UiDocument>();
        document->SetPanelSettingsPath("Panels/Main.json");
        scene.EndBuild();
    }
    template <class T>
    T& Service(const char* name) {
        return scene.CreateObject(name).AddComponent<T>();
    }
    // Creates a screen under the document's object from the layout file of the same name. The
    // object is inactive while the component is added, so the layout, auto-hide and the optional
    // setUp are all in place before it is activated and initialised. Set anything the screen needs
    // at start-up in setUp rather than on the returned reference.
    template <class T>
    T& Screen(const char* name, const std::function<void(T&)>& setUp = {}) {
        auto& o = scene.CreateObject(name, &document->Object());
        o.SetActive(false);
        T& screen = o.AddComponent<T>();
        screen.SetLayout(std::string("Screens/Store/") + name + ".xml");
        screen.SetAutoHide(true);
        if (setUp) setUp(screen);
        o.SetActive(true);
        screen.Initialize(document->GetDocument());
        return screen;
    }
    // The fixture keeps the item, because screens receive only its address. Holding it through
    // unique_ptr keeps that address valid when the vector grows.
    StoreItem& Item(const char* name) {
        auto& data = *assets->Find<StoreItemData>(name);
        items.push_back(std::make_unique<StoreItem>(data));
        items.back()->LoadPrice({data.FiatPrice(), data.CurrencyCode()});
        return *items.back();
    }
    Game::Core::Data::ResourceData* Resource(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // Steps two frames, presents, reads the pixels back and compares them with the reference of
    // the given name. The ASSERT leaves only this helper, not the calling test, so keep this call
    // last in a test.
    void ExpectLike(const std::string& name) {
        app.StepFrames(2);
        presenter.Present(app);
        Engine::Render::Image image;
        ASSERT_TRUE(backend.ReadPixels(image));
        const auto r = ImageCompare::CompareWithReference(image, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }
    // The name must belong to a supply crate: for any other item the cast gives null, which is
    // then dereferenced to build the reward rows.
    void ShowCrate(const char* name) {
        auto& dialog = Screen<StoreSupplyCrateDialog>("StoreSupplyCrateDialog");
        StoreItem& item = Item(name);
        const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(&item.Data());
        dialog.ShowScreen(&item, crate, SupplyCrateResourceItem::ForCrate(*crate));
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    // The order of these members matters. The texture cache needs the backend, the presenter needs
    // both, and app comes after them so that it is destroyed while the cache its UI runtime points
    // to still exists.
    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    Engine::Platform::FramePresenter presenter{backend, pictures};
    ShellParts::ReadyingRewardAd ad;  // outlives the screens that follow it
    GameTestSupport::FakeFreeCrateManager crates;
    Engine::Core::Application app;
    // Refers to a scene made by app, so it has to be declared after it.
    Engine::Core::Scene& scene = app.CreateScene("shot");
    GameTestSupport::FakeBank* bank = nullptr;
    GameTestSupport::FakeStoreManager* store = nullptr;
    ShellParts::FakeAdManager* ads = nullptr;
    ShellParts::FakeIdleTimeManager* idle = nullptr;
    Engine::UI::UiDocument* document = nullptr;
    std::vector<std::unique_ptr<StoreItem>> items;
};

}  // namespace

TEST_F(StoreDialogScreenshot, TheBundleDialog) {
    auto& dialog = Screen<StoreBundleDialog>("StoreBundleDialog");
    StoreItem& item = Item("Store.Bundle1");
    Engine::Render::Sprite perMinute("Art/Icons/gold.svg");
    // The reference form of dynamic_cast throws if the entry is not a bundle, so a wrong name
    // fails the test at this point. The rows are built here and passed in, as the dialog takes
    // them ready-made.
    const auto rows = BundleResourceItem::ForBundle(dynamic_cast<const BundleStoreItemData&>(item.Data()),
                                                    Resource("Resource.Gold"), &perMinute, {});
    dialog.ShowScreen(&item, rows);
    ExpectLike("StoreBundleDialog");
}

TEST_F(StoreDialogScreenshot, TheFreeCrateDialogOnAFreshDay) {
    // No balance is set, since this crate is free; its state comes from the crate and ad fakes as
    // the constructor leaves them.
    ShowCrate("Store.Crate1");
    ExpectLike("StoreCrateDialogFree");
}

TEST_F(StoreDialogScreenshot, AGemPricedCrateDialogWithTheGemsToBuyIt) {
    // Set before the dialog is shown, so that the first drawn frame already has the button in its
    // affordable look.
    bank->Set(Resource("Resource.Gems"), 250);
    ShowCrate("Store.Crate2");
    ExpectLike("StoreCrateDialogGems");
}

TEST_F(StoreDialogScreenshot, TheVipPass) {
    // The catalogue goes in through setUp because it has to be there before the screen is
    // activated. The item itself stays in the fixture's list.
    auto& pass = Screen<VipPassMenu>("VipPassMenu", [&](VipPassMenu& m) { m.SetVipCatalogue({&Item("Store.Vip1")}); });
    pass.ShowScreen("SideNav");
    ExpectLike("VipPassMenu");
}

TEST_F(StoreDialogScreenshot, TheSaleNotice) {
    // The discount is set and raised before the screen is created, so the notice has to pick up
    // the 20 from the store's state when it starts.
    store->maxDiscount = 20;
    store->discount.Raise();
    auto& notice = Screen<SummerSaleModal>("SummerSaleModal");
    notice.ShowScreen("");
    ExpectLike("SummerSaleModal");
}
