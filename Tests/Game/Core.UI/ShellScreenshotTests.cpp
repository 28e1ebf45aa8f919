// The shell's parts drawn by the software renderer with the committed font, compared with the
// committed references: every state of the shared buttons with the radial counter at 0, 25, 62.5
// and 100, the offline earnings dialog, and a balance mid-pulse after a refused charge.
// ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiDocument.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core/SceneController.h"
#include "Game/Core.UI/Buttons/BuyButton.h"
#include "Game/Core.UI/Buttons/UpgradeButton.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"
#include "Game/Core.UI/RadialProgressBar/RadialCounter.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/IdleTime/UI/IdleTimeMenu.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeUiManager.h"
#include "Game/Support/ScreenshotScene.h"
#include "Game/Support/ShippedAssets.h"
#include "Game/Store/VipStoreItemData.h"
#include "ShellAdFakes.h"
#include "ShellPartsFixture.h"
#include "ShellServiceFakes.h"
#include "Support/ImageCompare.h"

using namespace ShellParts;

namespace {

// The rewarded ad outlives the screens that follow it: its holder is built before the scene.
struct ReadyingAdHolder {
    ReadyingRewardAd ad;
};

// Bases are built in the order listed and destroyed in reverse, so the ad exists before the scene
// and outlives its screens. As a member of this class it would be destroyed before the scene.
class ShellScreenshot : public ::testing::Test, protected ReadyingAdHolder, protected GameTestSupport::ScreenshotScene {
protected:
    // Loads the shipped assets once for the whole suite. release() hands ownership to the static
    // pointer, which TearDownTestSuite deletes, so resources found in it stay valid through the
    // tests.
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }

    // The services are in place before EndBuild, and the tests add their screens afterwards, so a
    // screen finds them when it is made.
    ShellScreenshot() {
        bank = &Service<GameTestSupport::FakeBank>("Bank");
        idle = &Service<FakeIdleTimeManager>("IdleTime");
        Service<GameTestSupport::FakeStoreManager>("Store");
        ads = &Service<FakeAdManager>("Ads");
        Service<GameTestSupport::FakeUiManager>("UiManager");
        Service<FakeVacuum>("Vacuum");
        EndBuild();
    }
    // Nested layouts and style sheets are loaded through the runtime's own context, so test markup
    // can include the shipped files by the paths the game uses.
    std::shared_ptr<const Engine::UI::LayoutAsset> Layout(const std::string& xml) {
        auto& context = app.Global<Engine::UI::UiRuntime>().Context();
        return Engine::UI::LayoutAsset::Parse(
            xml, "Shot.xml", [&](const std::string& p) { return context.LoadLayout(p); },
            [&](const std::string& p) { return context.LoadStyleSheet(p); });
    }
    void ExpectLike(const std::string& name) {
        const auto r = CompareWithReference(name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    GameTestSupport::FakeBank* bank = nullptr;
    FakeIdleTimeManager* idle = nullptr;
    FakeAdManager* ads = nullptr;
};

}  // namespace

TEST_F(ShellScreenshot, EveryStateOfTheSharedButtonsAndTheRadialCounter) {
    auto* gold = assets->Find<Game::Core::Data::ResourceData>("Resource.Gold");
    std::string body = R"(<VisualElement class="screen" style="padding: 40px; background-color: #FFF6E5; flex-direction: row; flex-wrap: wrap; align-content: flex-start">)";
    for (const char* n : {"buy_on", "buy_off"})
        body += std::string(R"(<Include src="Buttons/BuyButton.xml" name=")") + n + R"(" style="margin: 16px"/>)";
    // The order and spelling of these names matter further down: the first letter picks the button
    // class, the text "off" picks the balance, and the position in the list picks the button to
    // cast.
    for (const char* n : {"up_on", "up_off", "up_max", "up_locked"})
        body += std::string(R"(<Include src="Buttons/UpgradeButton.xml" name=")") + n + R"(" style="margin: 16px"/>)";
    for (const char* n : {"ad_default", "ad_vip", "ad_loading", "ad_tomorrow"})
        body += std::string(R"(<Include src="Buttons/WatchAdButton.xml" name=")") + n + R"(" style="margin: 16px"/>)";
    for (const char* p : {"0", "25", "62.5", "100"})
        body += std::string(R"(<RadialCounter progress=")") + p + R"(" style="margin: 16px"/>)";
    body += "</VisualElement>";
    auto layout = Layout(R"(<Layout><Style src="Buttons/Buttons.uss"/>)" + body + "</Layout>");
    auto& host = Screen<HostScreen>("Host", [&](HostScreen& s) { s.SetLayoutAsset(layout); });
    auto Q = [&](const char* n) { return host.Root()->Q(n); };
    // Holds upgrade buttons through their base class too, and keeps the wrappers alive until the
    // picture has been taken.
    std::vector<std::unique_ptr<Game::Core::UI::Buttons::BuyButton>> buys;
    for (const char* n : {"buy_on", "buy_off", "up_on", "up_off", "up_max", "up_locked"}) {
        std::unique_ptr<Game::Core::UI::Buttons::BuyButton> b;
        if (n[0] == 'u')
            b = std::make_unique<Game::Core::UI::Buttons::UpgradeButton>(&host, Q(n));
        else
            b = std::make_unique<Game::Core::UI::Buttons::BuyButton>(&host, Q(n));
        b->Initialize();
        b->LoadData(gold);
        b->SetValue(150000, "N1");
        // The price is 150000, so the two names containing "off" get 100 and are disabled; the
        // other four get 200000 and can afford it.
        b->ValidateBalance(std::string(n).find("off") == std::string::npos ? 200000 : 100);
        b->Refresh();
        buys.push_back(std::move(b));
    }
    // The casts rely on the loop's order: indices 4 and 5 are up_max and up_locked, both made as
    // UpgradeButton. A name inserted before them would move the indices, perhaps onto a plain
    // BuyButton.
    static_cast<Game::Core::UI::Buttons::UpgradeButton&>(*buys[4]).ReachedMaxLevel(true);
    static_cast<Game::Core::UI::Buttons::UpgradeButton&>(*buys[5]).SetLocked(true);
    std::vector<std::unique_ptr<Game::Core::UI::Buttons::WatchAdButton>> adButtons;
    for (const char* n : {"ad_default", "ad_vip", "ad_loading", "ad_tomorrow"}) {
        adButtons.push_back(std::make_unique<Game::Core::UI::Buttons::WatchAdButton>(&host, Q(n)));
        adButtons.back()->Initialize();
    }
    // The states are forced, in the order of the names above, so the picture does not depend on an
    // ad or on the ad service.
    adButtons[0]->SetDefault();
    adButtons[1]->SetVip();
    adButtons[2]->SetLoadingAd();
    adButtons[3]->SetComeBackTomorrow();
    // Shown once the states are set, then stepped one frame so that layout and styles are up to
    // date for the picture.
    host.ShowScreen("Shot");
    app.StepFrames(1);
    ExpectLike("SharedButtons");
}

TEST_F(ShellScreenshot, TheOfflineEarningsDialog) {
    // The earnings are filled in before the menu is made, so its first frame has them. The bonus
    // is twice the gold: 2 × 25400 = 50800.
    idle->ad = &ad;
    idle->gold = 25400;
    idle->bonus = 50800;
    // A database of its own with a single offer, so the picture does not change when the shipped
    // offers do.
    Engine::Assets::AssetDatabase offers;
    offers.LoadText(R"({"type": "VipStoreItemData", "name": "Night", "itemId": "vip_offline_time", "priceCurrency": "Fiat",
        "fiatPrice": "3.99", "currencyCode": "USD", "title": "Night Shift",
        "description": "The academy earns for longer while you are away.",
        "characterIcon": "Art/UI/Shell/offline_time.svg", "products": [{"product": "OfflineTime", "amount": 4}]})",
                    "Assets/Store/Night.json");
    // The text is loaded first and resolved before Find hands out the item that the store entry is
    // built on.
    offers.Resolve();
    Game::Store::StoreItem night(*offers.Find<Game::Store::VipStoreItemData>("Night"));
    // Takes the price from the offer itself, 3.99 in USD, in place of one reported by a store.
    night.LoadPrice({night.Data().FiatPrice(), night.Data().CurrencyCode()});
    auto& menu = Screen<Game::IdleTime::UI::IdleTimeMenu>("IdleTimeMenu", [&](auto& m) {
        m.SetLayout("IdleTime/IdleTimeMenu.xml");
        m.SetAutoHide(true);
        m.SetVipCatalogue({&night});
    });
    // The test never calls ShowScreen, so the menu has to open by itself; without that there would
    // be no dialog to compare.
    ASSERT_TRUE(menu.IsVisible());
    app.StepFrames(1);
    ExpectLike("OfflineDialog");
}

TEST_F(ShellScreenshot, ABalanceMidPulseAfterARefusedCharge) {
    std::vector<Game::Core::Data::ResourceData*> resources;
    // The order is used below: index 0 is the gold that gets a balance and is charged, index 1 the
    // gems.
    for (const char* r : {"Resource.Gold", "Resource.Gems", "Resource.DogBiscuits", "Resource.HonorPoints"})
        resources.push_back(assets->Find<Game::Core::Data::ResourceData>(r));
    // Set before the bar is made, so the labels start at these amounts and no change of balance
    // shows in the picture.
    bank->Set(resources[0], 1250);
    bank->Set(resources[1], 40);
    Screen<Game::Core::UI::ResourceLabel::TopBar>("TopBar", [&](auto& bar) {
        bar.SetLayout("Shell/TopBar.xml");
        bar.SetResourceLabelLayout("Shell/ResourceLabel.xml");
        bar.SetResources(resources);
    });
    // One frame with the bar at rest, so the pulse starts from a settled label.
    app.StepFrames(1);
    // 5000 against a balance of 1250 is refused, so the amount shown stays the same and only the
    // refusal animates the label.
    bank->TryPerformTransaction(Game::Abstraction::BankTransaction(
        resources[0], 5000, Game::Abstraction::BankTransactionType::Charge, Game::Abstraction::TransactionSource::Core,
        "test", false));
    // 18 frames for 0.3 s means 60 steps a second; another count would catch the swing at a
    // different point and no longer match the reference.
    app.StepFrames(18);  // 0.3 s: the first swing at its largest and reddest
    ExpectLike("LabelMidPulse");
}
