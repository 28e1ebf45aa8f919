// The supply crate opening on its shipped scene fragment (its pictures and sounds), with fakes of
// the store, the fulfilment, the bank and the day's free crates: a crate stepped through its
// show, the tap, the cards and the summary; a skip in the middle; another crate bought from the
// summary; a crate bought while one still opens; empty rewards; the bottom area over the
// crate's price, tokens, balance and the day's free crates; and the order in which the
// fulfilment and the overlay hear a purchase.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Abstraction/ISoundClip.h"
#include "Game/Abstraction/IProductFulfilment.h"
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/CrateBurstUi.h"
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"
#include "Game/Support/AllocationCounter.h"
#include "Game/Support/FakeAudioManager.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeFreeCrateManager.h"
#include "Game/Support/FakeStoreManager.h"
#include "Game/Support/ShippedAssets.h"
#include "Game/Core.UI/ShellAdFakes.h"
#include "Support/ImageCompare.h"

namespace {

using Engine::Core::SceneObject;
using Game::Core::UI::Buttons::WatchAdButtonLegacy;
using Game::Store::StoreItem;
using Game::Store::UI::StoreSupplyCrateOpenUi;
using Reward = StoreSupplyCrateOpenUi::Reward;

// The helpers put this in front of the paths they are given, so tests name parts relative to the
// overlay's root object.
constexpr const char* Root = "Supply Crate Opening/";

// The fulfilment as the overlay hears it: the rewards of each crate, raised when a test says.
// It subscribes to the store's purchases when it is created, as the real one does, and notes
// whether the overlay had already shown the crate when it heard the purchase.
class RecordingFulfilment final : public Framework::Core::BaseComponent<Game::Abstraction::IProductFulfilment>,
                                  public Game::Abstraction::IProductFulfilment {
public:
    // Returns the very event that OnCreated raises, so whoever connects through the interface
    // hears the purchases of the test.
    Engine::Core::Event<std::span<const Reward>>& SupplyCrateOpened() override { return opened; }
    // The span it carries looks into `next` and owns nothing, so a listener that needs the rewards
    // later has to copy them.
    Engine::Core::Event<std::span<const Reward>> opened;
    std::vector<Reward> next;            // raised at the next crate purchase
    std::vector<bool> overlayWasOpen;    // at each purchase heard
    // Set by the fixture once the scene is loaded. While it is null, a purchase is noted as heard
    // with the overlay closed.
    StoreSupplyCrateOpenUi* overlay = nullptr;

protected:
    // Connecting at creation is what puts this listener ahead of the overlay, which connects at
    // its first run. For a purchase it first notes the overlay's state and then raises the
    // rewards, so nothing set off by that raise can alter the note.
    void OnCreated() override {
        // In a scene without a store there is nothing to connect to, and the component stays idle.
        if (auto* store = Resolve<Game::Abstraction::IStoreManager>())
            purchase = store->PurchaseSuccess().Connect([this](Game::Abstraction::IStorePurchase*) {
                // The null test comes first, so a purchase raised before the fixture has set the
                // overlay does not crash.
                overlayWasOpen.push_back(overlay && overlay->IsOpened());
                opened.Raise(std::span<const Reward>(next));
            });
    }
    // The connected lambda holds `this`, so the connection has to end before the component does.
    void OnDestroyed() override { purchase.Disconnect(); }

private:
    // Kept as a member because OnDestroyed needs it to disconnect.
    Engine::Core::Connection purchase;
};

// A crate priced in gems that crate tokens stand in for, which no shipped crate is.
constexpr const char* TokenCatalogue = R"({"assets": [
  {"type": "ResourceData", "name": "Test.Token", "identifier": "test_token", "resourceName": "Crate Token",
   "icon": "Art/Icons/gold.svg"},
  {"type": "ResourceData", "name": "Test.Gems", "identifier": "gems", "resourceName": "Gems", "icon": "Art/Icons/gems.svg"},
  {"type": "SupplyCrateStoreItemData", "name": "Test.TokenCrate", "itemId": "token_crate", "priceCurrency": "Resource",
   "priceResource": "Test.Gems", "price": 250, "secondaryResource": "Test.Token", "supplyCrateName": "Token Crate",
   "baseReward": "Test.Gems", "baseRewardValue": 1}
]})";

// Each test gets its own application, scene and fakes, while the two asset databases are loaded
// once and shared. The helpers drive the overlay in fixed steps of 0.02 seconds, so its timing is
// the same in every run.
class CrateOpening : public ::testing::Test {
protected:
    // The fakes are registered by name here because the scene text in the constructor creates them
    // through their "type" entries.
    static void SetUpTestSuite() {
        // The loader hands back an owning pointer. Releasing it makes the suite the owner, and
        // TearDownTestSuite deletes it.
        assets = GameTestSupport::LoadShippedAssets().release();
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<RecordingFulfilment>("RecordingFulfilment");
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<GameTestSupport::FakeStoreManager>("FakeStoreManager");
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<GameTestSupport::FakeBank>("FakeBank");
        Engine::Assets::TypeRegistry::Instance().RegisterComponent<GameTestSupport::FakeAudioManager>("FakeAudioManager");
        // The token crate gets a database of its own. Its Test.Gems is therefore another object
        // than the shipped Resource.Gems, and a test has to fill the bank with the gems of the
        // database its crate comes from.
        tokenAssets = new Engine::Assets::AssetDatabase();
        tokenAssets->LoadText(TokenCatalogue, "Assets/Test/TokenCrate.json");
        tokenAssets->Resolve();
    }
    static void TearDownTestSuite() {
        delete assets;
        delete tokenAssets;
        assets = tokenAssets = nullptr;
    }

    // The overlay's fragment first and the services after it, so the overlay is created first:
    // only subscribing at its first run puts it after the fulfilment.
    CrateOpening() {
        // The loader is given the shipped Scenes folder, so the include in the text below brings
        // in the real crate opening fragment and not a copy made for the tests.
        Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
        app.AdoptScene(loader.LoadText(app, R"({"name": "Game", "objects": [
          {"name": "Scene", "components": [{"type": "SceneController"}]},
          {"include": "Parts/CrateOpening.Game.json"},
          {"name": "Store", "components": [{"type": "FakeStoreManager"}]},
          {"name": "Services", "components": [{"type": "RecordingFulfilment"}, {"type": "FakeBank"},
                                              {"type": "FakeAudioManager"}]}
        ]})", "Scenes/Game.json"));
        // The pointers looked up here belong to this scene. A test that adopts another scene has
        // to look up its objects again, as the one with the missing references does.
        auto* scene = app.CurrentScene();
        overlay = scene->FindFirst<StoreSupplyCrateOpenUi>();
        store = scene->FindFirst<GameTestSupport::FakeStoreManager>();
        fulfilment = scene->FindFirst<RecordingFulfilment>();
        bank = scene->FindFirst<GameTestSupport::FakeBank>();
        audio = scene->FindFirst<GameTestSupport::FakeAudioManager>();
        // The overlay, the free crates and the ad are wired up before the step below, so they are
        // in place when the overlay first runs.
        fulfilment->overlay = overlay;
        store->freeCrates = &crates;
        crates.ad = &ad;
        app.Step(0.02);  // the overlay's first run
    }

    // Looks in the shipped assets alone. The token crate's resources have to be asked for in
    // tokenAssets.
    static Game::Core::Data::ResourceData* Resource(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }
    // Four rewards, as many as the summary has cards. The 4 passed to OpeningSeconds in these
    // tests stands for this count, so the two change together.
    static std::vector<Reward> FourRewards() {
        return {{Resource("Resource.Gold"), 5, 1}, {Resource("Resource.Gems"), 5, 1},
                {Resource("Resource.DogBiscuits"), 10, 1}, {Resource("Resource.CommonFragment"), 1, 1}};
    }
    // Wraps the data in an offer the fixture owns. Holding it by unique_ptr keeps its address
    // steady while the vector grows, so references returned earlier stay valid for the whole test.
    StoreItem& Item(Game::Store::StoreItemData& data) {
        items.push_back(std::make_unique<StoreItem>(data));
        return *items.back();
    }
    StoreItem& Item(const char* name) { return Item(*assets->Find<Game::Store::StoreItemData>(name)); }
    // The crate bought: the fulfilment credits these rewards, then the overlay hears of it.
    void Buy(StoreItem& item, std::vector<Reward> rewards = FourRewards()) {
        // Has to be set before the raise, since the fulfilment passes on whatever `next` holds
        // when it hears the purchase.
        fulfilment->next = std::move(rewards);
        // The purchase lives just for the length of this call, so listeners get a pointer that is
        // no good afterwards.
        GameTestSupport::FakePurchase purchase(&item);
        store->purchaseSuccess.Raise(&purchase);
    }
    // Steps the application until the time is used up, rounding up to whole steps: 0.05 seconds
    // takes three steps, which is 0.06. The small margin keeps the rounding errors of the summed
    // floats from adding a step, so 0.3 takes 15 and not 16. Zero or less takes none.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) app.Step(0.02);
    }

    // Throws with the path when there is no such object, so a part renamed in the fragment fails
    // the test by name instead of through a null pointer. The search has to reach inactive objects
    // as well, since Shown asks about hidden parts.
    SceneObject& Part(const std::string& path) const {
        auto* o = app.CurrentScene()->Find(Root + path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Takes the parents into account: a part that is switched on under a hidden parent counts as
    // not shown.
    bool Shown(const std::string& path) const { return Part(path).ActiveInHierarchy(); }
    // The component is dereferenced unchecked, so the path has to lead to an object that carries a
    // T.
    template <class T>
    T& Get(const std::string& path) const {
        return *Part(path).GetComponent<T>();
    }
    // Reads the x axis alone and lets it stand for the whole scale.
    float Scale(const std::string& path) const { return Part(path).GetTransform().LocalScale().x; }
    bool Interactable(const std::string& path) const {
        return Get<Engine::UI::SpriteUI::Button>(path).Interactable();
    }
    std::string Text(const std::string& path) const { return Get<Engine::UI::SpriteUI::Text>(path).GetText(); }
    // Null when the image has no sprite, which is what the tests of blank cards and unlisted
    // crates look for.
    Engine::Render::Sprite* Picture(const std::string& path) const {
        return Get<Engine::UI::SpriteUI::Image>(path).GetSprite();
    }
    // Turns a missing sprite into "none", so a failed comparison prints a readable value and
    // nothing null is dereferenced.
    static std::string Path(const Engine::Render::Sprite* s) { return s ? s->Path() : std::string("none"); }
    // The sounds played since `from`, by their clips' names.
    std::vector<std::string> Sounds(size_t from = 0) const {
        // Starting from an earlier count of clips gives the sounds made since then, and a start at
        // the end gives an empty list. The cast is used unchecked, so the clips played have to be
        // data assets.
        std::vector<std::string> names;
        for (size_t k = from; k < audio->clips.size(); ++k)
            names.push_back(dynamic_cast<Engine::Assets::DataAsset*>(audio->clips[k])->AssetName());
        return names;
    }
    // Goes through the button's own click, so a button that is not interactable does nothing, and
    // tests can tap one to prove that it is off.
    void Tap(const std::string& button) { Get<Engine::UI::SpriteUI::Button>(button).Click(); }
    // Shown and waiting for the tap.
    void ShowAndWait(StoreItem& item, std::vector<Reward> rewards = FourRewards()) {
        Buy(item, std::move(rewards));
        Wait(overlay->ShowSeconds() + 0.04f);
    }
    // Goes from the purchase to the finished summary using the default rewards. The 4 is their
    // number, because the length of the opening grows with the cards dealt.
    void OpenToSummary(StoreItem& item) {
        ShowAndWait(item);
        Tap("Main/Crate");
        Wait(overlay->OpeningSeconds(4) + 0.04f);
    }

    // Shared by the suite and owned by it, unlike the plain members below, which are new for each
    // test.
    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    static inline Engine::Assets::AssetDatabase* tokenAssets = nullptr;
    Engine::Core::Application app;
    // Lives in the fixture, so a test can change the day's count and the ad's readiness directly
    // between two openings.
    GameTestSupport::FakeFreeCrateManager crates;
    ShellParts::ReadyingRewardAd ad;
    StoreSupplyCrateOpenUi* overlay = nullptr;
    GameTestSupport::FakeStoreManager* store = nullptr;
    RecordingFulfilment* fulfilment = nullptr;
    GameTestSupport::FakeBank* bank = nullptr;
    GameTestSupport::FakeAudioManager* audio = nullptr;
    std::vector<std::unique_ptr<StoreItem>> items;
};

// The card is dealt from the crate: its seconds from the tap to card k's start, and the card's length.
constexpr float BeforeCards = 0.2f + 1.0f + 0.4f + 0.2f;
// Comes to 2.1 seconds, and BeforeCards to 1.8. Card k therefore starts 1.8 + 2.1 * k seconds
// after the tap: the second at 3.9, and the fourth ends at 10.2.
constexpr float CardSeconds = 0.3f + 0.2f + 0.6f + 0.2f + 0.5f + 0.3f;

// Walks through one whole show by waiting from moment to moment. The waits add up, so changing one
// of them shifts the moment of the checks after it.
TEST_F(CrateOpening, ShowsTheCrateDealsEachCardThenTheSummaryAndCloses) {
    EXPECT_FALSE(Shown("Main"));
    StoreItem& daily = Item("Store.Crate1");
    Buy(daily);
    EXPECT_TRUE(overlay->IsOpened());
    // One purchase was heard, and the overlay was still closed then. This holds although the
    // overlay is created first, because it connects later.
    EXPECT_EQ(fulfilment->overlayWasOpen, std::vector<bool>{false}) << "the fulfilment hears the purchase first";
    EXPECT_TRUE(Shown("Main"));
    EXPECT_TRUE(Shown("Background"));
    // The three pictures belong to this crate, and they are set at the purchase itself, before a
    // single step has run.
    EXPECT_EQ(Path(Picture("Main/Crate/Closed")), "Art/UI/CrateOpening/daily_closed.svg");
    EXPECT_EQ(Path(Picture("Main/Crate/Open Back")), "Art/UI/CrateOpening/daily_open_back.svg");
    EXPECT_EQ(Path(Picture("Main/Crate/Open Front")), "Art/UI/CrateOpening/daily_open_front.svg");
    for (const char* hidden : {"Main/Crate/Open Back", "Main/Crate/Open Front", "Main/Skip", "Main/Crate/Effects/Burst",
                               "Main/Rewards", "Main/Crate/Reward", "Main/Watch Ad", "Main/Buy More"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_FALSE(Interactable("Main/Crate")) << "no tap before the crate is in";
    EXPECT_FALSE(Interactable("Main/Close"));

    Wait(0.34f);  // faded in; the crate scales in, then its label
    EXPECT_FLOAT_EQ(Get<Engine::UI::SpriteUI::CanvasGroup>("Background").Alpha(), 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Sound.Store.CrateStart"});
    Wait(0.6f);
    EXPECT_FLOAT_EQ(Scale("Main/Crate"), 1);
    EXPECT_FLOAT_EQ(Scale("Main/Continue Label"), 1);
    EXPECT_TRUE(Interactable("Main/Crate"));
    // Noted before the tap, so the drop of 140 is measured from where the crate rests and the test
    // does not depend on the layout's own numbers.
    const auto resting = Get<Engine::UI::RectTransform>("Main/Crate").AnchoredPosition();

    Tap("Main/Crate");
    EXPECT_TRUE(Shown("Main/Skip"));
    EXPECT_FALSE(Interactable("Main/Crate"));
    Tap("Main/Crate");  // a second tap opens nothing more
    Wait(0.3f);         // the label gone, the crate 140 down and shaking
    EXPECT_FLOAT_EQ(Scale("Main/Continue Label"), 0);
    EXPECT_NEAR(Get<Engine::UI::RectTransform>("Main/Crate").AnchoredPosition().y, resting.y - 140, 1e-3f);
    EXPECT_TRUE(Shown("Main/Crate/Closed"));
    // Ends 1.82 seconds after the tap, one step past the start of the first card.
    Wait(BeforeCards - 0.3f + 0.02f);  // burst open
    EXPECT_FALSE(Shown("Main/Crate/Closed"));
    EXPECT_TRUE(Shown("Main/Crate/Open Back"));
    EXPECT_TRUE(Shown("Main/Crate/Open Front"));
    EXPECT_TRUE(Shown("Main/Crate/Effects/Burst"));
    EXPECT_FLOAT_EQ(Scale("Main/Crate/Effects"), 1);

    // Each card: its back first, turned face up to the resource's icon and amount, then its name.
    const auto rewards = FourRewards();
    // One pass covers one card's 2.1 seconds in three waits, with checks 0.4 and 0.9 seconds in.
    // It ends as far into the next card as it began in this one, so the same checks fit all four
    // cards.
    for (size_t k = 0; k < rewards.size(); ++k) {
        const float start = BeforeCards + static_cast<float>(k) * CardSeconds;
        SCOPED_TRACE(k);
        Wait(0.4f);
        EXPECT_TRUE(Shown("Main/Crate/Reward"));
        EXPECT_EQ(Path(Picture("Main/Crate/Reward/Card")), "Art/UI/CrateOpening/card_back.svg");
        EXPECT_FALSE(Shown("Main/Crate/Reward/Card/Icon"));
        EXPECT_FALSE(Shown("Main/Crate/Reward/Card/Value"));
        // By now the card has risen out of the crate and stands at its height of 230, still
        // showing its back.
        EXPECT_NEAR(Get<Engine::UI::RectTransform>("Main/Crate/Reward").AnchoredPosition().y, 230, 1e-3f);
        Wait(0.5f);  // turned back past 90 degrees: the face
        EXPECT_EQ(Path(Picture("Main/Crate/Reward/Card")), "Art/UI/CrateOpening/card_face.svg");
        EXPECT_TRUE(Shown("Main/Crate/Reward/Card/Icon"));
        EXPECT_EQ(Picture("Main/Crate/Reward/Card/Icon"), rewards[k].Item()->Icon());
        EXPECT_EQ(Text("Main/Crate/Reward/Card/Value"), std::to_string(rewards[k].Value()));
        EXPECT_EQ(Text("Main/Crate/Reward/Name"), rewards[k].Item()->Name());
        // The start cancels out, which leaves 2.1 - 0.9 = 1.2 seconds, the rest of this card.
        Wait(start + CardSeconds - (start + 0.9f));
    }
    // Skips the start sound checked above. What remains is the title and the opening, then title,
    // card and reward title for each of the four cards, and last the start sound again for the
    // summary: 2 + 12 + 1 = 15.
    EXPECT_EQ(Sounds(1), (std::vector<std::string>{"Sound.Store.CrateTitle", "Sound.Store.CrateOpen",
                                                   "Sound.Store.CrateTitle", "Sound.Store.CrateCard",
                                                   "Sound.Store.CrateRewardTitle", "Sound.Store.CrateTitle",
                                                   "Sound.Store.CrateCard", "Sound.Store.CrateRewardTitle",
                                                   "Sound.Store.CrateTitle", "Sound.Store.CrateCard",
                                                   "Sound.Store.CrateRewardTitle", "Sound.Store.CrateTitle",
                                                   "Sound.Store.CrateCard", "Sound.Store.CrateRewardTitle",
                                                   "Sound.Store.CrateStart"}));
    Wait(0.32f);  // the summary
    EXPECT_TRUE(Shown("Main/Rewards"));
    EXPECT_FLOAT_EQ(Scale("Main/Rewards"), 1);
    // The summary shows the same rewards in the same order as the cards were dealt.
    for (size_t k = 0; k < 4; ++k) {
        const auto& card = *overlay->RewardItems()[k];
        EXPECT_EQ(card.Icon()->GetSprite(), rewards[k].Item()->Icon()) << k;
        EXPECT_EQ(card.ValueLabel()->GetText(), std::to_string(rewards[k].Value())) << k;
    }
    EXPECT_TRUE(Interactable("Main/Close"));
    EXPECT_FALSE(Shown("Main/Skip"));
    EXPECT_FALSE(Shown("Main/Crate/Reward"));
    EXPECT_TRUE(Shown("Main/Watch Ad")) << "a free crate offers the ad for the next";
    EXPECT_FALSE(Shown("Main/Buy More"));

    Tap("Main/Close");
    // Closed at once for anyone who asks, while the objects are still fading out. They are off
    // after the wait below.
    EXPECT_FALSE(overlay->IsOpened());
    Wait(0.32f);
    for (const char* hidden : {"Main", "Background", "Main/Rewards", "Main/Watch Ad"})
        EXPECT_FALSE(Shown(hidden)) << hidden;

    // Bought again later: it fades in again.
    Buy(daily);
    // Part of the way into the fade. Values below 0.9 show that the closed overlay starts its fade
    // from the beginning and does not keep the full alpha and scale of the last show.
    Wait(0.1f);
    EXPECT_LT(Get<Engine::UI::SpriteUI::CanvasGroup>("Background").Alpha(), 0.9f);
    EXPECT_LT(Scale("Main"), 0.9f);
    EXPECT_FALSE(Shown("Main/Rewards"));
}

// A skip has to leave the same end state as a show watched to its end, without playing the sounds
// of the steps it jumps over.
TEST_F(CrateOpening, SkippingMidwayCompletesTheOpeningSilentlyAndShowsTheWholeSummary) {
    StoreItem& daily = Item("Store.Crate1");
    ShowAndWait(daily);
    Tap("Main/Crate");
    Wait(BeforeCards + CardSeconds + 0.5f);  // into the second card
    // Counted just before the skip, so the comparisons below see nothing of the sounds played
    // earlier.
    const size_t before = audio->clips.size();
    Tap("Main/Skip");
    // These three checks run without a step in between, so the opened crate and the summary have
    // to be there as soon as the skip is tapped.
    EXPECT_TRUE(overlay->IsSkip());
    EXPECT_TRUE(Shown("Main/Crate/Open Front"));
    EXPECT_TRUE(Shown("Main/Rewards"));
    Wait(0.32f);
    EXPECT_FLOAT_EQ(Scale("Main/Rewards"), 1);
    const auto rewards = FourRewards();
    // Two of the four cards had not been dealt when the skip came, yet the summary has to hold
    // them all.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(overlay->RewardItems()[k]->Object().ActiveInHierarchy()) << k;
        EXPECT_EQ(overlay->RewardItems()[k]->Icon()->GetSprite(), rewards[k].Item()->Icon()) << k;
    }
    EXPECT_TRUE(Interactable("Main/Close"));
    EXPECT_FALSE(Shown("Main/Skip"));
    EXPECT_FALSE(Shown("Main/Crate/Reward"));
    EXPECT_EQ(Sounds(before), std::vector<std::string>{"Sound.Store.CrateStart"}) << "only the summary's sound";
    // The skip came 4.4 seconds into an opening of 10.2, so 5.8 were left. Waiting 8.4 covers them
    // with time to spare.
    Wait(CardSeconds * 4);  // nothing of the completed opening runs on
    EXPECT_FALSE(Shown("Main/Crate/Reward"));
    EXPECT_EQ(Sounds(before).size(), 1u);
}

// A second purchase has to replace the running show completely. It is tried at two moments,
// because the first leaves a shake and undealt cards behind and the second leaves a summary and
// its buttons.
TEST_F(CrateOpening, ANewCrateStopsTheRunningOpeningAndIsShownWithoutFadingIn) {
    StoreItem& gems = Item("Store.Crate2");
    // Enough gems to keep the buy button enabled, since the tap in the second round has to reach
    // the store.
    bank->Set(Resource("Resource.Gems"), 1000);
    // Bought while the first crate deals its cards (from elsewhere), and from its summary.
    for (bool fromSummary : {false, true}) {
        SCOPED_TRACE(fromSummary);
        ShowAndWait(gems);
        Tap("Main/Crate");
        // 0.7 seconds is well before the 1.8 at which the first card starts, so the crate is still
        // closed in the first round.
        Wait(fromSummary ? overlay->OpeningSeconds(4) + 0.04f : 0.7f);  // the summary, or mid-shake
        if (fromSummary) {
            ASSERT_TRUE(Shown("Main/Buy More"));
            // The tap records what was asked of the store: the offer's id and the place it was
            // bought from. The success is raised separately by the Buy below.
            Tap("Main/Buy More/Buy Button");
            ASSERT_EQ(store->bought.back(), std::make_pair(std::string("common_supply_crate"), std::string("Shop")));
        }
        Buy(gems);  // the store's success for the new crate
        // Read with no step after the purchase. Full alpha and scale at this moment mean that the
        // overlay did not start its fade again.
        EXPECT_FLOAT_EQ(Get<Engine::UI::SpriteUI::CanvasGroup>("Background").Alpha(), 1);
        EXPECT_FLOAT_EQ(Scale("Main"), 1);
        for (const char* hidden : {"Main/Rewards", "Main/Crate/Reward", "Main/Buy More", "Main/Watch Ad", "Main/Skip",
                                   "Main/Crate/Open Front", "Main/Crate/Effects/Burst"})
            EXPECT_FALSE(Shown(hidden)) << hidden;
        EXPECT_TRUE(Shown("Main/Crate/Closed"));
        // With the fade left out, the crate and its label are in sooner than in a first show, and
        // the tap is open by now.
        Wait(0.62f);  // the crate and its label only
        EXPECT_TRUE(Interactable("Main/Crate"));
        // The old opening is gone: nothing deals, turns or summarises on this crate.
        Wait(overlay->OpeningSeconds(4));
        EXPECT_FALSE(Shown("Main/Crate/Reward"));
        EXPECT_FALSE(Shown("Main/Rewards"));
        EXPECT_TRUE(Shown("Main/Crate/Closed"));
        EXPECT_FLOAT_EQ(Part("Main/Crate/Closed").GetTransform().LocalRotationZ(), 0) << "the shake stopped and undone";
        // Closes and waits for the fade-out, so the second round begins with a closed overlay like
        // the first.
        overlay->Close();
        Wait(0.4f);
    }
}

// An empty reward still takes a turn in the show and a place in the summary. A place past the last
// reward is hidden altogether.
TEST_F(CrateOpening, AnEmptyRewardDealsABlankCardAndSummaryCardsBeyondTheRewardsAreHidden) {
    StoreItem& daily = Item("Store.Crate1");
    // The base reward, an empty draw (kept in the array), one more draw: three rewards, four cards.
    ShowAndWait(daily, {{Resource("Resource.Gold"), 5, 1}, {}, {Resource("Resource.Gems"), 2, 1}});
    Tap("Main/Crate");
    // Ends 1.8 + 2.1 + 0.9 = 4.8 seconds after the tap, which is 0.9 into the second card, the
    // moment at which the first test finds its cards face up.
    Wait(BeforeCards + CardSeconds + 0.9f);  // the empty card turned face up
    EXPECT_TRUE(Shown("Main/Crate/Reward"));
    EXPECT_EQ(Path(Picture("Main/Crate/Reward/Card")), "Art/UI/CrateOpening/card_face.svg");
    EXPECT_FALSE(Shown("Main/Crate/Reward/Card/Icon"));
    // The picture has to be cleared and not just hidden, so the gold of the card before cannot
    // show again.
    EXPECT_EQ(Picture("Main/Crate/Reward/Card/Icon"), nullptr);
    EXPECT_EQ(Text("Main/Crate/Reward/Card/Value"), "");
    EXPECT_EQ(Text("Main/Crate/Reward/Name"), "");
    Wait(CardSeconds);  // the next one is a full card again
    EXPECT_TRUE(Shown("Main/Crate/Reward/Card/Icon"));
    EXPECT_EQ(Text("Main/Crate/Reward/Card/Value"), "2");
    // Comes to 9.3 seconds after the tap. Three cards end at 1.8 + 6.3 = 8.1, so the summary has
    // had time to scale in.
    Wait(CardSeconds + 0.3f);
    ASSERT_TRUE(Shown("Main/Rewards"));
    // A reference to the overlay's own list, so the same variable shows the state after the second
    // purchase too.
    const auto& cards = overlay->RewardItems();
    EXPECT_TRUE(cards[0]->Icon()->Object().ActiveInHierarchy());
    EXPECT_TRUE(cards[1]->Object().ActiveInHierarchy()) << "the empty reward keeps its place";
    EXPECT_FALSE(cards[1]->Icon()->Object().ActiveInHierarchy());
    EXPECT_EQ(cards[1]->ValueLabel()->GetText(), "");
    EXPECT_EQ(cards[2]->ValueLabel()->GetText(), "2");
    EXPECT_FALSE(cards[3]->Object().ActiveInHierarchy());
    // Four rewards again: the hidden card is back.
    Buy(daily);
    // Asks for the card's own switch, because the summary above it is hidden again after the
    // purchase and the card would not count as shown yet.
    EXPECT_TRUE(cards[3]->Object().ActiveSelf());
    EXPECT_TRUE(cards[1]->Icon()->Object().ActiveSelf());
}

// Tokens come before the price: with one in hand the button spends it, however many gems there
// are. Without tokens the gems decide.
TEST_F(CrateOpening, TheBuyMoreButtonFollowsTokensThenThePriceAgainstTheBalance) {
    // The crate, its tokens and its gems come from the same database. The bank is filled by
    // resource, and the shipped gems would not count for this crate.
    auto& tokenCrate = Item(*tokenAssets->Find<Game::Store::StoreItemData>("Test.TokenCrate"));
    auto* tokens = tokenAssets->Find<Game::Core::Data::ResourceData>("Test.Token");
    auto* gems = tokenAssets->Find<Game::Core::Data::ResourceData>("Test.Gems");
    struct Case {
        uint64_t tokens, gems;
        const char* text;
        bool enabled;
        bool tokenResource;
    };
    // Two tokens and no gems read "  2X" and can be spent. One token beside 9999 gems still offers
    // the token. Without tokens the price of 250 is shown: 249 gems fall one short, and exactly
    // 250 are enough.
    for (const Case& c : {Case{2, 0, "  2X", true, true}, Case{1, 9999, "  1X", true, true},
                          Case{0, 249, "250", false, false}, Case{0, 250, "250", true, false},
                          Case{0, 0, "250", false, false}}) {
        SCOPED_TRACE(testing::Message() << c.tokens << " tokens, " << c.gems << " gems");
        // Both balances are set before the crate opens, because they still hold the values of the
        // case before.
        bank->Set(tokens, c.tokens);
        bank->Set(gems, c.gems);
        OpenToSummary(tokenCrate);
        ASSERT_TRUE(Shown("Main/Buy More"));
        EXPECT_FALSE(Shown("Main/Watch Ad"));
        auto* button = overlay->BuyButton();
        EXPECT_EQ(Text("Main/Buy More/Buy Button/Value"), c.text);
        EXPECT_EQ(button->IsEnabled(), c.enabled);
        EXPECT_EQ(Interactable("Main/Buy More/Buy Button"), c.enabled);
        EXPECT_EQ(Shown("Main/Buy More/Buy Button/Notification"), c.enabled);
        // The cast gives both branches of the choice a common type. It is the resource the button
        // would spend now, not the crate's listed price.
        EXPECT_EQ(button->CurrentResource(), c.tokenResource ? static_cast<Game::Abstraction::IResource*>(tokens) : gems);
        // The store remembers the purchases of the cases before, so the tap is judged by how far
        // the count grows.
        const size_t bought = store->bought.size();
        Tap("Main/Buy More/Buy Button");
        EXPECT_EQ(store->bought.size(), bought + (c.enabled ? 1 : 0));
        overlay->Close();
        Wait(0.4f);
    }
}

// Three conditions are tried in turn. A day with no crates left turns the button off whatever else
// holds, free mode then works without an ad, and otherwise the ad has to be ready.
TEST_F(CrateOpening, TheWatchAdAreaFollowsTheDaysFreeCratesAndAdFreeMode) {
    StoreItem& daily = Item("Store.Crate1");
    struct Case {
        uint16_t opened;
        bool alwaysFree, adReady;
        const char* remaining;
        std::string_view label;
        bool enabled;
    };
    // The day allows five crates, so 5 opened reads "0/5" and stays off even in free mode with an
    // ad ready. 1 opened leaves "4/5", which free mode enables without an ad and a ready ad
    // enables as "Watch". 4 opened with no ad ready leaves "1/5" but shows the loading text.
    for (const Case& c : {Case{5, false, true, "No. of times remaining: 0/5", WatchAdButtonLegacy::ComeBackTomorrowText, false},
                          Case{5, true, true, "No. of times remaining: 0/5", WatchAdButtonLegacy::ComeBackTomorrowText, false},
                          Case{1, true, false, "No. of times remaining: 4/5", WatchAdButtonLegacy::VipText, true},
                          Case{1, false, true, "No. of times remaining: 4/5", "Watch", true},
                          Case{4, false, false, "No. of times remaining: 1/5", WatchAdButtonLegacy::LoadingText, false}}) {
        SCOPED_TRACE(testing::Message() << c.opened << " opened, always free " << c.alwaysFree);
        // The fakes are changed while the overlay is closed, so the summary opened below is built
        // from the new values.
        crates.opened = c.opened;
        crates.alwaysFree = c.alwaysFree;
        ad.ready = c.adReady;
        OpenToSummary(daily);
        ASSERT_TRUE(Shown("Main/Watch Ad"));
        EXPECT_FALSE(Shown("Main/Buy More"));
        EXPECT_EQ(Text("Main/Watch Ad/Remaining"), c.remaining);
        EXPECT_EQ(Text("Main/Watch Ad/Watch Ad Button/Label"), c.label);
        EXPECT_EQ(overlay->WatchAdButton()->IsEnabled(), c.enabled);
        EXPECT_FALSE(Shown("Main/Watch Ad/Watch Ad Button/Notification")) << "the ad button's notification is off";
        const size_t bought = store->bought.size();
        Tap("Main/Watch Ad/Watch Ad Button");
        // Has to hold before the last purchase is read, since the list is still empty after the
        // first two cases.
        ASSERT_EQ(store->bought.size(), bought + (c.enabled ? 1 : 0));
        if (c.enabled) {
            // The daily crate is the one that was opened, but the button asks the store for the
            // offer with this id.
            EXPECT_EQ(store->bought.back().first, "free_supply_crate");
        }
        overlay->Close();
        Wait(0.4f);
    }
}

// The overlay hears the same event for every kind of offer, so it has to pick out the supply
// crates itself.
TEST_F(CrateOpening, OnlySupplyCratesShowItAndACrateWithoutPicturesShowsNone) {
    // An offer that is no supply crate, raised through the same event as the crates.
    auto* gemsPack = store->Item("gems_pack", "0.99");
    GameTestSupport::FakePurchase gemPurchase(gemsPack);
    store->purchaseSuccess.Raise(&gemPurchase);
    EXPECT_FALSE(overlay->IsOpened());
    StoreItem& pictured = Item("Store.Crate4");
    Buy(pictured);
    EXPECT_EQ(Path(Picture("Main/Crate/Closed")), "Art/UI/CrateOpening/champion_closed.svg");
    overlay->Close();
    Wait(0.4f);
    // A crate offer no picture row names: shown, with empty pictures.
    auto& unlisted = Item(*tokenAssets->Find<Game::Store::StoreItemData>("Test.TokenCrate"));
    // Bought after a crate that has pictures, so sprites left over from that one would be found by
    // the checks below.
    Buy(unlisted);
    EXPECT_TRUE(overlay->IsOpened());
    for (const char* picture : {"Main/Crate/Closed", "Main/Crate/Open Back", "Main/Crate/Open Front"})
        EXPECT_EQ(Picture(picture), nullptr) << picture;
}

// The burst is switched on by hand here, apart from the opening, so its motion can be followed
// from the first step to the last.
TEST_F(CrateOpening, TheBurstSendsEverySparkOutOnItsOwnSpokeEachTimeItStarts) {
    auto& burst = *Part("Main/Crate/Effects/Burst").GetComponent<Game::Store::UI::CrateBurstUi>();
    Buy(Item("Store.Crate1"));  // the overlay shown, its burst still off
    // The second round starts with sparks that have flown out and faded, so it fails if switching
    // the burst on does not bring them back to the centre.
    for (int round = 0; round < 2; ++round) {
        Part("Main/Crate/Effects/Burst").SetActive(true);
        // Guards the loops below, which would pass without checking anything if the burst had no
        // sparks.
        ASSERT_GE(burst.SparkCount(), 8u);
        app.Step(0.02);  // every spark starts again from the centre, whole
        for (const auto& spark : Part("Main/Crate/Effects/Burst").Children()) {
            const auto p = spark->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
            // One step has already moved the spark, so it is looked for near the centre and not
            // exactly on it.
            EXPECT_LT(std::hypot(p.x, p.y), 60.0f);
            EXPECT_GT(spark->GetComponent<Engine::UI::SpriteUI::Image>()->GetColor().a, 0.9f);
        }
        Wait(1.0f);
        std::vector<std::pair<float, float>> ends;
        // Child k of the burst is taken to be spark k, so the children have to stand in the order
        // that SparkEnd counts in.
        for (size_t k = 0; k < burst.SparkCount(); ++k) {
            auto& spark = *Part("Main/Crate/Effects/Burst").Children()[k];
            const auto p = spark.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
            EXPECT_NEAR(p.x, burst.SparkEnd(k).x, 1e-2f) << k;
            EXPECT_NEAR(p.y, burst.SparkEnd(k).y, 1e-2f) << k;
            EXPECT_NEAR(spark.GetComponent<Engine::UI::SpriteUI::Image>()->GetColor().a, 0, 1e-3f) << k;
            // Rounded to whole units, so two sparks that end a hair apart count as one spot.
            ends.emplace_back(std::round(p.x), std::round(p.y));
        }
        // Sorting brings equal ends next to each other, which std::unique needs. It returns the
        // end of the list just when no two neighbours are equal.
        std::sort(ends.begin(), ends.end());
        EXPECT_EQ(std::unique(ends.begin(), ends.end()), ends.end()) << "no two sparks on one spot";
        // Switched off so that the next round turns it on anew, which is what starts the sparks.
        Part("Main/Crate/Effects/Burst").SetActive(false);
    }
}

// Frames of the overlay as it opens a second crate, drawn: the shake's frames move and draw the
// crate only, and make nothing (the pictures, asked for at their shown size every frame, were made
// at the first crate).
TEST_F(CrateOpening, TheShakingCrateIsDrawnWithoutAllocatingOnceACrateWasOpened) {
    Engine::Render::NullRenderBackend backend(720, 1280);
    backend.SetKeepLists(false);
    Engine::Render::TextureCache textures(backend, ACADEMY_SOURCE_DATA);
    // One list is cleared and filled again for each frame, as a new one per frame would spoil the
    // count.
    Engine::Render::DrawList list;
    auto& sprites = app.Global<Engine::UI::SpriteUI::SpriteUISystem>();
    // Like Wait, but each step is also drawn, because the drawing is part of what must not
    // allocate.
    auto frames = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f) {
            app.Step(0.02);
            list.Clear();
            sprites.Emit(list, textures, 720, 1280);
        }
    };
    // The first crate is played and drawn to its end, so whatever is made on first use exists
    // before the counting starts.
    StoreItem& daily = Item("Store.Crate1");
    Buy(daily);
    frames(overlay->ShowSeconds() + 0.04f);
    Tap("Main/Crate");
    frames(overlay->OpeningSeconds(4) + 0.1f);
    Buy(daily);
    // The second crate comes without the fade, so the wait covers the scaling in of the crate and
    // of its label, 0.3 seconds each.
    frames(2 * 0.3f + 0.04f);
    Tap("Main/Crate");
    frames(0.3f);  // into the shake
    // Taken after the tap and the start of the shake, so what those allocate is left out of the
    // count.
    const size_t before = GameTestSupport::Allocations();
    // Ends 1.1 seconds after the tap, while the crate is still closed. A longer stretch would run
    // into the burst and the cards, for which this test promises nothing.
    frames(0.8f);
    EXPECT_EQ(GameTestSupport::Allocations() - before, 0u);
    EXPECT_TRUE(Shown("Main/Crate/Closed")) << "still shaking";
}

// An overlay whose scene leaves references empty names them in one error when it is created and
// stays off: a crate bought afterwards shows nothing, and its buttons and steps do nothing.
TEST_F(CrateOpening, AnOverlayLackingAReferenceNamesItAndStaysOff) {
    // Reads the shipped fragment as plain data, so the test breaks the real overlay's references
    // and needs no made-up one.
    nlohmann::json shipped;
    std::ifstream(std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes/Parts/CrateOpening.Game.json") >> shipped;
    // One field, two fields and one element of a list. The second case fixes that the names share
    // one message, in this order, and the third that an element is named with its index.
    const struct {
        std::vector<std::string> emptied;  // fields set to null; "rewardItems" empties its second card
        const char* named;
    } cases[] = {
        {{"crateRect"}, "crateRect"},
        {{"rewardBg", "particles"}, "rewardBg, particles"},
        {{"rewardItems"}, "rewardItems[1]"},
    };
    Engine::Assets::SceneLoader loader(*assets, std::filesystem::path(ACADEMY_SOURCE_DATA) / "Scenes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        // A fresh copy for each case, so the fields emptied in one are whole again in the next.
        nlohmann::json fragment = shipped;
        // Looks in the fragment's first object, so the overlay has to stay on that one. If it
        // moved, nothing would be emptied and the check on Ready below would fail.
        for (auto& component : fragment[0]["components"])
            if (component["type"] == "StoreSupplyCrateOpenUi")
                for (const auto& field : c.emptied) {
                    // Empties the second card and leaves the list its length, which is why the
                    // message names rewardItems[1] and not the whole field.
                    if (field == "rewardItems")
                        component[field][1] = nullptr;
                    else
                        component[field] = nullptr;
                }
        nlohmann::json scene = {{"name", "Game"}, {"objects", nlohmann::json::array()}};
        // The extra pair of braces makes the components a JSON array that holds one object. With
        // one pair fewer they would become a plain object.
        scene["objects"].push_back({{"name", "Scene"}, {"components", {{{"type", "SceneController"}}}}});
        for (auto& object : fragment) scene["objects"].push_back(object);
        scene["objects"].push_back({{"name", "Store"}, {"components", {{{"type", "FakeStoreManager"}}}}});
        // Started before the scene is adopted, because the error is written while the overlay is
        // being created.
        Engine::Core::LogCapture log;
        // Replaces the scene made by the constructor, so the fixture's overlay and store pointers
        // are not used from here on. Shown and Wait go through the application and see the new
        // scene.
        app.AdoptScene(loader.LoadText(app, scene.dump(), "Scenes/Game.json"));
        app.Step(0.02);
        auto* broken = app.CurrentScene()->FindFirst<StoreSupplyCrateOpenUi>();
        ASSERT_TRUE(broken);
        EXPECT_FALSE(broken->Ready());
        // Exactly one message, also when two references are missing and after the first step has
        // run.
        EXPECT_EQ(log.Count(std::string("StoreSupplyCrateOpenUi on 'Supply Crate Opening' lacks ") + c.named +
                            ": it shows no crate"),
                  1)
            << log.Dump();

        auto* brokenStore = app.CurrentScene()->FindFirst<GameTestSupport::FakeStoreManager>();
        StoreItem& daily = Item("Store.Crate1");
        GameTestSupport::FakePurchase purchase(&daily);
        brokenStore->purchaseSuccess.Raise(&purchase);
        // The steps are called directly, as the buttons would call them, and must do nothing, not
        // even touch the references that are missing.
        broken->Continue();
        broken->Skip();
        broken->Close();
        // Long enough for a show to have come in if one had been started by mistake.
        Wait(2);
        EXPECT_FALSE(broken->IsOpened());
        EXPECT_FALSE(Shown("Main"));
        EXPECT_TRUE(brokenStore->bought.empty());
    }
}

// The overlay as the software renderer draws it: the closed crate waiting for its tap, and the
// summary of a gem-priced crate (ACADEMY_UPDATE_SCREENSHOTS=1 writes the references anew).
class CrateOpeningPicture : public CrateOpening {
protected:
    // Draws the current state of the application at 720 by 1280 with a renderer of its own, and
    // compares the result with the reference of the given name. The drawn picture gets the name
    // with ".actual.png" as its file.
    void Compare(const char* name) {
        Engine::Render::SoftwareRenderBackend backend(720, 1280);
        Engine::Render::TextureCache pictures(backend, ACADEMY_SOURCE_DATA);
        Engine::Platform::FramePresenter presenter(backend, pictures);
        // A fixed colour behind the overlay, which is part of the reference pictures: changing it
        // means writing them anew.
        presenter.SetClearColor({0.55f, 0.72f, 0.5f, 1});
        presenter.Present(app);
        Engine::Render::Image image;
        // Leaves Compare if there are no pixels to read, so an empty image is not compared.
        ASSERT_TRUE(backend.ReadPixels(image));
        const auto r = ImageCompare::CompareWithFile(image, std::string(ACADEMY_TEST_FIXTURES "/screenshots/") + name + ".png",
                                                     std::string(name) + ".actual.png");
        EXPECT_TRUE(r.match) << r.message;
    }
};

// Taken after the show has settled and before a tap, when the crate stands still and the picture
// does not hang on a moment of a movement.
TEST_F(CrateOpeningPicture, TheClosedCrateWaitingForItsTap) {
    ShowAndWait(Item("Store.Crate2"));
    Compare("CrateOpeningClosed");
}

TEST_F(CrateOpeningPicture, TheSummaryOfAGemPricedCrate) {
    // The balance decides whether the buy button is drawn as enabled, so it is set before the
    // summary opens.
    bank->Set(Resource("Resource.Gems"), 1000);
    OpenToSummary(Item("Store.Crate3"));
    Wait(1.0f);  // the burst has faded
    Compare("CrateOpeningSummary");
}

}  // namespace
