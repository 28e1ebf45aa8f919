// The store screen in the shipped game, started headless from a first start: opened by the top
// bar's add buttons (gold's, the first, has none) with the section of the resource selected one
// frame later and in view, and by the store tab; the section events of the navigation and of a
// hide; a gem-priced gold offer bought by a tap on its card; the sections a purchase refreshes,
// by its category; the information buttons opening their dialogs; a tap and a BuyItem call
// leaving the same records; a money-priced bundle bought by a tap saved at once, the file holding
// its products and the credited bank; each section at its top, drawn by the software renderer and
// compared with its committed picture (ACADEMY_UPDATE_SCREENSHOTS=1 writes them anew).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IGenericDatabase.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/IStoreReceipt.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Components/BankProvider.h"
#include "Game/Components/SerializedBank.h"
#include "Game/SaveGame/SaveGameFile.h"
#include "Game/SaveGame/SaveGameProvider.h"
#include "Game/Store/PurchasedProduct.h"
#include "Game/Core.UI/Navigation/BottomNavigation.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/Store/ProductFulfillment.h"
#include "Game/Store/StoreHistory.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreBundleDialog.h"
#include "Game/Store/UI/StoreMenu.h"
#include "Game/Store/UI/StoreSupplyCrateDialog.h"
#include "Support/ImageCompare.h"
#include "Support/TempFolder.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"

namespace {

using Game::Autoplay::HeadlessAcademy;
using Game::Store::UI::StoreMenu;

struct ShippedStore : ::testing::Test {
    ShippedStore() {
        Engine::Core::Log::SetConsoleEnabled(false);
        EXPECT_TRUE(academy.StartGame());
        academy.App().StepFrames(180);  // the splash fades and goes
        menu = academy.Game()->GetScene().FindFirst<StoreMenu>();
        bar = academy.Game()->GetScene().FindFirst<Game::Core::UI::ResourceLabel::TopBar>();
    }
    Engine::UI::UiSystem& System() { return academy.App().Global<Engine::UI::UiRuntime>().System(); }
    void Tap(const Engine::UI::Element& e) { System().TapElement(e); }
    // The element's top lies inside the scroll view's viewport.
    bool InView(const Engine::UI::Element& e) const {
        const auto view = menu->ScrollView()->Viewport()->WorldBound();
        const auto box = e.WorldBound();
        return box.y >= view.y - 1 && box.y < view.y + view.height;
    }
    TestSupport::TempFolder dir;
    Engine::Render::SoftwareRenderBackend backend{720, 1280};
    Engine::Render::TextureCache pictures{backend, ACADEMY_SOURCE_DATA};
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path(), &pictures};
    StoreMenu* menu = nullptr;
    Game::Core::UI::ResourceLabel::TopBar* bar = nullptr;
};

}  // namespace

TEST_F(ShippedStore, TheTopBarsAddButtonsOpenTheStoreAtTheSectionOfTheirResource) {
    ASSERT_TRUE(menu && bar);
    const struct {
        const char* resource;
        int section;
        const char* group;  // the element brought into view
    } cases[] = {
        {"dog_biscuits", StoreMenu::Resources, "dog_biscuit_container"},
        {"gems", StoreMenu::Gems, "gems_container"},
        {"honor_points", StoreMenu::Resources, "honor_points_container"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        Engine::UI::Button* add = nullptr;
        for (auto& label : bar->Labels())
            if (label->Data() && label->Data()->Identifier().Id() == c.resource) add = label->AddButton();
        ASSERT_NE(add, nullptr);
        Tap(*add);
        EXPECT_TRUE(menu->IsVisible());
        academy.Step();
        academy.Step();
        EXPECT_EQ(menu->CurrentSelectedIndex(), c.section);
        EXPECT_TRUE(menu->NavButton(c.section)->HasClass(StoreMenu::SelectedClass));
        EXPECT_TRUE(InView(*menu->Root()->Q(c.group)));
        menu->HideScreen("CloseButton");
        academy.Step();
    }
}

TEST_F(ShippedStore, TheStoreTabOpensTheStore) {
    auto* nav = academy.Game()->GetScene().FindFirst<Game::Core::UI::Navigation::BottomNavigation>();
    ASSERT_TRUE(nav && menu);
    Tap(*nav->Buttons()[0]->ButtonElement());
    academy.Step();
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_TRUE(menu->IsItemsInitialized());
}

TEST_F(ShippedStore, NavigationAndHidingRaiseTheSectionEventsOnlyWhileShown) {
    ASSERT_TRUE(menu);
    std::vector<std::string> events;
    menu->SectionSelected().Subscribe([&](const std::string& l) { events.push_back("+" + l); });
    menu->SectionUnselected().Subscribe([&](const std::string& l) { events.push_back("-" + l); });
    menu->SelectNavButton(StoreMenu::Vip);  // hidden: no events
    menu->SelectNavButton(StoreMenu::Bundles);
    EXPECT_TRUE(events.empty());
    menu->SetActive(true, "BottomNav");
    academy.Step();
    Tap(*menu->NavButton(StoreMenu::Crates));
    EXPECT_EQ(events, (std::vector<std::string>{"-Bundles", "+Crates"})) << "no section on the way";
    academy.Step();
    EXPECT_TRUE(InView(*menu->Container(StoreMenu::Crates)));
    // Scrolling by hand to the top selects the first section again.
    events.clear();
    menu->ScrollView()->SetVerticalValue(0);
    academy.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"-Crates", "+Bundles"}));
    events.clear();
    menu->SetActive(false, "CloseButton");
    menu->SetActive(false, "CloseButton");
    EXPECT_EQ(events, std::vector<std::string>{"-Bundles"}) << "one hide, one SectionUnselected";
}

TEST_F(ShippedStore, ATapOnAGoldCardSpendsGemsForTheMinutesOfIncome) {
    ASSERT_TRUE(menu);
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    auto* store = academy.Game()->GetScene().FindFirst<Game::Store::StoreManager>();
    ASSERT_TRUE(store);
    menu->SetActive(true, "BottomNav");
    academy.Step();
    auto* goldGroup = menu->OtherResourcesUi()->StoreResourceGoldUi();
    ASSERT_FALSE(goldGroup->StoreItems().empty());
    Game::Store::StoreItem* offer = goldGroup->StoreItems()[0];
    auto* gems = offer->Data().PriceResource();
    const uint64_t price = offer->Data().Price();
    ASSERT_TRUE(bank.TryPerformTransaction(Game::Abstraction::BankTransaction(
        gems, price, Game::Abstraction::BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core, "test",
        false)));
    const uint64_t gemsBefore = bank.GetResource(gems);
    const uint64_t goldBefore = bank.GetResource(academy.Gold());
    std::vector<std::string> clicked;
    menu->PurchaseButtonClicked().Subscribe([&](const std::string& id) { clicked.push_back(id); });
    menu->OnClickNavButton(StoreMenu::Resources);
    academy.Step();
    Tap(*goldGroup->Items()[0]->GetStoreButton()->GetButton());
    EXPECT_EQ(clicked, std::vector<std::string>{offer->Id()});
    EXPECT_EQ(bank.GetResource(gems), gemsBefore - price);
    EXPECT_GT(bank.GetResource(academy.Gold()), goldBefore);
}

// A money-priced offer is granted at once by the stand-in store, and the store asks for a save
// at once (SaveGame(0)), long before the first autosave: the file then holds the bundle's
// products, its receipt and the bank with its gems credited.
TEST_F(ShippedStore, AMoneyPurchaseIsSavedAtOnceWithItsProductsAndBank) {
    ASSERT_TRUE(menu);
    auto* file = dynamic_cast<Game::SaveGame::SaveGameFile*>(Game::SaveGame::SaveGameProvider::Instance());
    ASSERT_TRUE(file);
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    auto& scene = academy.Game()->GetScene();
    auto* fulfilment = scene.FindFirst<Game::Store::ProductFulfillment>();
    auto* banks = scene.FindFirst<Game::Components::BankProvider>();
    ASSERT_TRUE(fulfilment && banks);
    menu->SetActive(true, "BottomNav");
    academy.Step();
    Game::Store::UI::StoreButton* button = nullptr;
    for (const auto& card : menu->BundlesUi()->StoreBundleItems())
        if (card->GetStoreButton()->Data()->Id() == "academy_boost_bundle") button = card->GetStoreButton();
    ASSERT_TRUE(button);
    ASSERT_EQ(button->Data()->Data().Currency(), Game::Store::StoreItemCurrency::Fiat);
    auto* gems = menu->GemResource();
    const uint64_t gemsBefore = bank.GetResource(gems);
    menu->ScrollView()->ScrollTo(button->GetButton());
    academy.Step();
    const uint64_t writesBefore = file->Writes().written;

    Tap(*button->GetButton());
    // The save writes one component's record per frame, then the file: well within 10 s, where
    // the first autosave comes 63 s after the game's initialisation.
    for (int frame = 0; frame < 600 && file->Writes().written == writesBefore; ++frame) academy.Step();
    ASSERT_EQ(file->Writes().written, writesBefore + 1) << "no save within 10 s of the purchase";
    ASSERT_GT(bank.GetResource(gems), gemsBefore);
    ASSERT_EQ(fulfilment->ProductHistory().size(), 2u);

    const auto read = Engine::Storage::FileStore::Read(file->FullPath());
    ASSERT_TRUE(read.Ok()) << read.error;
    const auto decoded =
        Game::SaveGame::SaveGameFile::DecodeFile(read.bytes, file->GetAesProvider(), Engine::Storage::JsonOptions::Current());
    ASSERT_EQ(decoded.kind, Game::SaveGame::SaveGameFile::Decoded::Kind::Document) << decoded.reason;
    const auto* products = decoded.document.FindRecord(Game::Store::ProductFulfillment::RecordId);
    ASSERT_TRUE(products);
    Game::Store::ProductFulfillmentSaveState saved;
    ASSERT_TRUE(Engine::Storage::FromSaveJson(*products, saved));
    std::vector<std::string> savedProducts, liveProducts;
    for (const auto& p : saved.purchasedProducts) savedProducts.push_back(p.itemId + " " + std::to_string(p.value));
    for (const auto& p : fulfilment->ProductHistory()) liveProducts.push_back(p.itemId + " " + std::to_string(p.value));
    EXPECT_EQ(savedProducts, liveProducts);
    const auto* history = decoded.document.FindRecord(Game::Store::StoreHistory::RecordId);
    ASSERT_TRUE(history);
    EXPECT_NE(history->find("academy_boost_bundle"), std::string::npos) << *history;
    std::optional<uint64_t> savedGems;
    for (const std::string& id : {banks->RegionBankId(), std::string(Game::Components::BankProvider::SharedBankId)}) {
        Game::Components::SerializedBank record;
        const auto* text = decoded.document.FindRecord(id);
        if (!text || !Engine::Storage::FromSaveJson(*text, record)) continue;
        if (auto it = record.resources.find(gems->Identifier().Hash()); it != record.resources.end())
            savedGems = it->second;
    }
    EXPECT_EQ(savedGems, bank.GetResource(gems));
}

// A purchase redraws the sections its category can change: a bundle or a VIP offer both the
// bundles and the VIP cards, a crate the crates, a resource offer none (its buttons read the limit
// at their click).
TEST_F(ShippedStore, APurchaseRefreshesTheSectionsOfItsCategory) {
    ASSERT_TRUE(menu);
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    auto* store = academy.Game()->GetScene().FindFirst<Game::Store::StoreManager>();
    menu->SetActive(true, "BottomNav");
    academy.Step();
    auto* gems = menu->GemResource();
    ASSERT_TRUE(bank.TryPerformTransaction(Game::Abstraction::BankTransaction(
        gems, 5000, Game::Abstraction::BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core, "test",
        false)));
    auto* bundleTitle = menu->BundlesUi()->StoreBundleItems()[0]->TitleLabel();
    auto* vipTitle = menu->VipServicesUi()->Items()[1]->TitleLabel();
    auto* crateCount = menu->CratesUi()->Items()[0]->FreeValueLabel();
    const struct {
        const char* item;
        bool bundles, vip, crates;
    } cases[] = {
        {"gold_small", false, false, false},
        {"vip_offline_time", true, true, false},
        {"common_supply_crate", false, false, true},
        {"starter_bundle", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        for (auto* label : {bundleTitle, vipTitle, crateCount}) label->SetText("stale");
        store->BuyItem(c.item, "Shop");
        EXPECT_EQ(bundleTitle->Text() != "stale", c.bundles);
        EXPECT_EQ(vipTitle->Text() != "stale", c.vip);
        EXPECT_EQ(crateCount->Text() != "stale", c.crates);
    }
}

TEST_F(ShippedStore, TheInformationButtonsOpenTheirDialogsWithTheCardsRows) {
    ASSERT_TRUE(menu);
    auto& scene = academy.Game()->GetScene();
    auto* bundleDialog = scene.FindFirst<Game::Store::UI::StoreBundleDialog>();
    auto* crateDialog = scene.FindFirst<Game::Store::UI::StoreSupplyCrateDialog>();
    ASSERT_TRUE(bundleDialog && crateDialog);
    menu->SetActive(true, "BottomNav");
    academy.Step();
    std::vector<std::string> info;
    menu->InformationButtonClicked().Subscribe([&](const std::string& id) { info.push_back(id); });
    auto& bundle = *menu->BundlesUi()->StoreBundleItems()[0];
    Tap(*bundle.InfoButton());
    academy.Step();
    EXPECT_TRUE(bundleDialog->IsVisible());
    EXPECT_EQ(static_cast<const void*>(bundleDialog->Bundle()), static_cast<const void*>(&bundle.Data()->Data()));
    bundleDialog->HideScreen("CloseButton");
    menu->OnClickNavButton(StoreMenu::Crates);
    academy.Step();
    auto& crate = *menu->CratesUi()->Items()[1];
    Tap(*crate.InfoButton());
    academy.Step();
    EXPECT_TRUE(crateDialog->IsVisible());
    EXPECT_EQ(crateDialog->TitleLabel()->Text(),
              dynamic_cast<const Game::Store::SupplyCrateStoreItemData&>(crate.Data()->Data()).Name());
    EXPECT_EQ(info, (std::vector<std::string>{bundle.Data()->Id(), crate.Data()->Id()}));
}

TEST_F(ShippedStore, EachSectionAtItsTopLooksAsCommitted) {
    ASSERT_TRUE(menu);
    System().SetScreenSize(720, 1280);
    Engine::Platform::FramePresenter presenter{backend, pictures};
    menu->SetActive(true, "BottomNav");
    academy.Step();
    for (int section = 0; section < static_cast<int>(StoreMenu::Sections); ++section) {
        const std::string name = "Store" + StoreMenu::GetLabelName(section);
        menu->OnClickNavButton(section);
        academy.Step();
        presenter.Present(academy.App());
        Engine::Render::Image image;
        ASSERT_TRUE(backend.ReadPixels(image));
        const auto r = ImageCompare::CompareWithReference(image, name);
        EXPECT_TRUE(r.match) << name << ": " << r.message;
    }
}

namespace {

// One first start with gems to spend, the store shown.
struct StoreRun {
    TestSupport::TempFolder dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    StoreMenu* menu = nullptr;
    Game::Store::StoreManager* store = nullptr;

    Game::Abstraction::IResource* Resource(const std::string& id) {
        for (auto* r : academy.Service<Game::Abstraction::IRewardValue>().ResourceDatabase()->AllData())
            if (r && r->Identifier().Id() == id) return r;
        return nullptr;
    }
    StoreRun() {
        Engine::Core::Log::SetConsoleEnabled(false);
        EXPECT_TRUE(academy.StartGame());
        academy.App().StepFrames(180);
        menu = academy.Game()->GetScene().FindFirst<StoreMenu>();
        store = academy.Game()->GetScene().FindFirst<Game::Store::StoreManager>();
        auto* gems = Resource("gems");
        academy.Service<Game::Abstraction::IBank>().TryPerformTransaction(Game::Abstraction::BankTransaction(
            gems, 5000, Game::Abstraction::BankTransactionType::Credit, Game::Abstraction::TransactionSource::Core,
            "test", false));
        menu->SetActive(true, "BottomNav");
        academy.Step();
    }
    // What a purchase leaves behind: the balances, the delivered products and the receipts.
    std::string Records(bool allBalances = true) {
        std::string out;
        auto& bank = academy.Service<Game::Abstraction::IBank>();
        std::vector<const char*> ids{"gems"};
        if (allBalances) ids = {"gems", "gold", "honor_points", "dog_biscuits", "teacher_coins", "common_fragment"};
        for (const char* id : ids)
            out += std::string(id) + "=" + std::to_string(bank.GetResource(Resource(id))) + " ";
        auto* fulfilment = academy.Game()->GetScene().FindFirst<Game::Store::ProductFulfillment>();
        out += "products=" + std::to_string(fulfilment ? fulfilment->ProductHistory().size() : 0) + " receipts:";
        if (auto* history = academy.Game()->GetScene().FindFirst<Game::Store::StoreHistory>())
            for (const auto* r : history->PurchaseHistory()) out += " " + r->ItemId();
        return out;
    }
};

}  // namespace

// A tap on a card and a BuyItem call from the same save leave the same bank, delivered products
// and receipts, for an offer of each category. A crate's draws follow the random source, which a
// tap's click sound draws from too: for the crate the price and the records are compared.
TEST(ShippedStoreOnePath, ATapOnACardBuysExactlyWhatBuyItemBuys) {
    using Card = std::function<Game::Store::UI::StoreButton*(StoreMenu&)>;
    const struct {
        const char* what;
        Card card;
        bool allBalances;
    } cases[] = {
        {"money-priced gems", [](StoreMenu& m) { return m.GemsUi()->Items()[0]->GetStoreButton(); }, true},
        {"gem-priced gold",
         [](StoreMenu& m) { return m.OtherResourcesUi()->StoreResourceGoldUi()->Items()[0]->GetStoreButton(); }, true},
        {"a bundle", [](StoreMenu& m) { return m.BundlesUi()->StoreBundleItems()[0]->GetStoreButton(); }, true},
        {"a gem-priced crate", [](StoreMenu& m) { return m.CratesUi()->Items()[1]->GetStoreButton(); }, false},
        {"a VIP pass", [](StoreMenu& m) { return m.VipServicesUi()->Items()[1]->GetStoreButton(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One game at a time: the engine's current application is the last one made.
        std::string id, before, afterTap, afterCall;
        {
            StoreRun tapped;
            ASSERT_TRUE(tapped.menu);
            auto* button = c.card(*tapped.menu);
            ASSERT_TRUE(button && button->Data());
            id = button->Data()->Id();
            tapped.menu->ScrollView()->ScrollTo(button->GetButton());  // the player scrolls to the card
            tapped.academy.Step();
            before = tapped.Records(c.allBalances);
            tapped.academy.App().Global<Engine::UI::UiRuntime>().System().TapElement(*button->GetButton());
            tapped.academy.Step();
            afterTap = tapped.Records(c.allBalances);
        }
        {
            StoreRun called;
            ASSERT_TRUE(called.store);
            called.academy.Step();
            called.store->BuyItem(id, "Shop");
            called.academy.Step();
            afterCall = called.Records(c.allBalances);
        }
        EXPECT_NE(afterTap, before) << "the tap bought " << id;
        EXPECT_EQ(afterTap, afterCall);
    }
}
