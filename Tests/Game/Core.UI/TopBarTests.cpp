// The top bar on its shipped layouts and the resource label's count-up and pulse: balances in
// their order, the store shortcuts and the settings button tapped where they lie, the bar's
// place below a cut-out, and a layout lacking an element.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/FatalError.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Support/FakeBank.h"
#include "Game/Support/FakeUiManager.h"
#include "Game/Support/ShippedAssets.h"
#include "ShellPartsFixture.h"
#include "ShellServiceFakes.h"

using namespace ShellParts;
using Framework::Abstraction::UiSfxEnum;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Abstraction::BankTransaction;
using Game::Abstraction::BankTransactionType;
using Game::Abstraction::TransactionSource;
using Game::Core::UI::ResourceLabel::ResourceLabel;
using Game::Core::UI::ResourceLabel::TopBar;

namespace {

class TopBarTest : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the fixtures can look up resources in their
    // constructors. The raw pointer is owned here and freed in TearDownTestSuite. LabelTest
    // inherits both functions and, being a suite of its own, loads the assets again; hence the
    // reset to nullptr after the delete.
    static void SetUpTestSuite() { assets = GameTestSupport::LoadShippedAssets().release(); }
    static void TearDownTestSuite() {
        delete assets;
        assets = nullptr;
    }
    static Game::Core::Data::ResourceData* Resource(const char* name) {
        return assets->Find<Game::Core::Data::ResourceData>(name);
    }

    // The fake services are registered before Start() begins the scene and initializes the bar.
    // The order of the resource names is the order of the labels: index 0 is gold, 1 is gems. Only
    // these two get a balance, which leaves the others at 0.
    TopBarTest() {
        bank = &ui.Service<GameTestSupport::FakeBank>("Bank");
        store = &ui.Service<RecordingStore>("Store");
        settings = &ui.Service<FakeGameSettings>("Settings");
        menus = &ui.Service<GameTestSupport::FakeUiManager>("UiManager");
        vacuum = &ui.Service<FakeVacuum>("Vacuum");
        for (const char* r : {"Resource.Gold", "Resource.Gems", "Resource.DogBiscuits", "Resource.HonorPoints"})
            resources.push_back(Resource(r));
        bank->Set(resources[0], 123456);
        bank->Set(resources[1], 75);
    }
    // The bar gets its layouts and resources while inactive, is then activated, and only then
    // initialized with the running document. The frame at the end lets the layout settle, so that
    // the tests can tap elements where they lie. Until this has run, bar is null and Label() can't
    // be used.
    TopBar& Start(const std::string& layout = "Shell/TopBar.xml") {
        ui.Start("");
        auto& o = ui.Inactive("TopBar");
        bar = &o.AddComponent<TopBar>();
        bar->SetLayout(layout);
        bar->SetResourceLabelLayout("Shell/ResourceLabel.xml");
        bar->SetResources(resources);
        o.SetActive(true);
        bar->Initialize(ui.document->GetDocument());
        ui.Frames(1);
        return *bar;
    }
    ResourceLabel& Label(size_t i) { return *bar->Labels().at(i); }

    static inline Engine::Assets::AssetDatabase* assets = nullptr;
    ShellPartsScene ui;
    GameTestSupport::FakeBank* bank = nullptr;
    RecordingStore* store = nullptr;
    FakeGameSettings* settings = nullptr;
    GameTestSupport::FakeUiManager* menus = nullptr;
    FakeVacuum* vacuum = nullptr;
    std::vector<Game::Core::Data::ResourceData*> resources;
    TopBar* bar = nullptr;
};

}  // namespace

TEST_F(TopBarTest, ShowsEachResourceInOrderWithItsBalanceAndTheFirstWithoutAShortcut) {
    Start();
    ASSERT_EQ(bar->Labels().size(), 4u);
    const char* names[] = {"Gold", "Gems", "Dog Biscuits", "Honor Points"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Label(i).Root()->Name(), resources[i]->Name()) << names[i];
        EXPECT_EQ(Label(i).Data(), resources[i]);
        ASSERT_NE(Label(i).AddButton(), nullptr);
        // The first label does have the shortcut button, as its layout is the same; it is hidden
        // rather than missing.
        EXPECT_EQ(UiExtensions::IsDisplayedSelf(*Label(i).AddButton()), i != 0) << names[i];
    }
    // 123,456 is shown in thousands with two decimals: 123.456 rounds to 123.46K. The 75 below is
    // small enough to be written in full.
    EXPECT_EQ(Label(0).LabelText()->Text(), "123.46K");
    EXPECT_EQ(Label(1).LabelText()->Text(), "75");
    EXPECT_EQ(Label(2).LabelText()->Text(), "0");
    const auto* margin = bar->Root()->Q("root")->Style().Get(Engine::UI::PropertyId::MarginTop);
    ASSERT_NE(margin, nullptr);
    EXPECT_FLOAT_EQ(margin->length.value, 14) << "no cut-out: 14 below the top";
}

TEST_F(TopBarTest, EachShortcutTappedOpensTheStoreAtItsResourceWithTheClick) {
    Start();
    // Starts at 1 because gold has no visible shortcut. The store's list therefore lags by one:
    // entry i - 1 belongs to label i.
    for (size_t i = 1; i < 4; ++i) ui.Tap().AtElement(*Label(i).AddButton());
    ASSERT_EQ(store->opened.size(), 3u);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(store->opened[i - 1].source, "ResourceLabel");
        EXPECT_EQ(store->opened[i - 1].resource, resources[i]);
    }
    EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>(3, UiSfxEnum::Click));
    // Where the first label's shortcut would be there is only the label: nothing opens.
    ui.Tap().AtElement(*Label(0).AddButton());
    EXPECT_EQ(store->opened.size(), 3u);
}

TEST_F(TopBarTest, TheSettingsButtonAsksForTheSettingsAndHidesWhileAMenuIsOpen) {
    Start();
    int shown = 0;
    settings->ShowSettings().Subscribe([&] { ++shown; });
    ui.Tap().AtElement(*bar->SettingsButton());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ui.audio->uiSounds, std::vector<UiSfxEnum>{UiSfxEnum::Click});
    // The value says whether the button may show, not how many menus there are: false hides it and
    // true brings it back.
    menus->menuCount.Raise(false);
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(*bar->SettingsButton()));
    // Taps the place of the hidden button. The count must stay at 1, so hiding has to stop its
    // input as well as its drawing.
    ui.Tap().AtElement(*bar->SettingsButton());
    EXPECT_EQ(shown, 1);
    menus->menuCount.Raise(true);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(*bar->SettingsButton()));
}

TEST_F(TopBarTest, ATapOnAnEmptyPartOfTheBarReachesTheWorld) {
    Start();
    const Engine::UI::Rect labels = bar->Root()->Q("root")->WorldBound();
    // Half-way across a screen 1080 wide and 200 below the lower edge of the bar's root, where
    // nothing of the bar lies.
    ui.Tap().AtPixel({540, labels.y + labels.height + 200});
    EXPECT_FALSE(ui.Tap().TakenByUi());
    ui.Tap().AtElement(*Label(1).Icon());
    EXPECT_TRUE(ui.Tap().TakenByUi()) << "a label covers what lies under it";
}

TEST_F(TopBarTest, TheBarSitsBelowTheCutOut) {
    // The safe area begins 100 down the screen. A fifth of that, 20, is added to the usual margin
    // of 14, which gives the 34 expected below. It is set before Start() so that the bar finds it
    // when it is initialized.
    ui.System().SetSafeArea({0, 100, 1080, 1820});  // d = 100 / 5
    Start();
    const auto* margin = bar->Root()->Q("root")->Style().Get(Engine::UI::PropertyId::MarginTop);
    ASSERT_NE(margin, nullptr);
    EXPECT_FLOAT_EQ(margin->length.value, 34);
}

TEST_F(TopBarTest, ALayoutWithoutTheRootStopsTheGameNamingTheFileAndTheElement) {
    ui.Start("");
    auto& o = ui.Inactive("TopBar");
    bar = &o.AddComponent<TopBar>();
    // This layout holds only the settings button, so the lookup of "root" must fail. The asset
    // supplies the content, while the path set on the next line is the one the message has to
    // name. Start() is not used because it would initialize the bar before the fault could be
    // caught.
    bar->SetLayoutAsset(ui.Layout(R"(<Layout><Button name="settings_button"/></Layout>)", "Shell/TopBar.xml"));
    bar->SetLayout("Shell/TopBar.xml");
    bar->SetResourceLabelLayout("Shell/ResourceLabel.xml");
    o.SetActive(true);
    try {
        bar->Initialize(ui.document->GetDocument());
        FAIL() << "no fault";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("Shell/TopBar.xml"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"root\""), std::string::npos) << e.what();
    }
}

namespace {

// One label of gold on its shipped layout, following the fake bank.
class LabelTest : public TopBarTest {
protected:
    LabelTest() {
        Start();
        gold = resources[0];
    }
    void Credit(uint64_t value, bool major) {
        bank->TryPerformTransaction(BankTransaction(gold, value, BankTransactionType::Credit,
                                                    TransactionSource::Core, "test", major));
    }
    // The bank refuses a charge above the balance. The pulse test relies on this by asking for
    // 1,000,000,000 from 123,456.
    void Charge(uint64_t value, bool major = false) {
        bank->TryPerformTransaction(BankTransaction(gold, value, BankTransactionType::Charge,
                                                    TransactionSource::Core, "test", major));
    }
    // Frames until the count-up ends; the game seconds it took.
    double CountUpSeconds() {
        const double start = ui.Now();
        // The limit of 600 frames, ten seconds, makes a count that never ends fail the time check
        // instead of hanging the run.
        for (int i = 0; i < 600 && Label(0).IsCounting(); ++i) ui.Frames(1);
        return ui.Now() - start;
    }
    Game::Core::Data::ResourceData* gold = nullptr;
};

}  // namespace

TEST_F(LabelTest, ACreditCountsUpAndOnlyANonZeroMajorCreditFliesParticlesIntoTheIcon) {
    // The balance carries over from case to case: 123,456, then 124,456, unchanged by the credit
    // of 0, then 124,956, and 124,856 after the charge. The longer count of 1.0 s goes with the
    // particles; the others take 0.6 s, and a charge flies none even when marked major.
    const struct {
        const char* what;
        bool credit;
        uint64_t value;
        bool major;
        bool particles;
        double seconds;
    } cases[] = {
        {"major credit", true, 1000, true, true, 1.0},
        {"major credit of 0", true, 0, true, false, 0.6},
        {"minor credit", true, 500, false, false, 0.6},
        {"charge marked major", false, 100, true, false, 0.6},
    };
    for (const auto& c : cases) {
        // The cases share one fake, so its list is emptied first to count only this case's
        // particles.
        vacuum->spawned.clear();
        const uint64_t before = bank->GetResource(gold);
        if (c.credit)
            Credit(c.value, c.major);
        else
            Charge(c.value, c.major);
        const uint64_t after = bank->GetResource(gold);
        // The label's value jumps to the new balance at once; only the text takes time to get
        // there. It is therefore checked before the count-up and the text after it.
        EXPECT_EQ(Label(0).CurrentValue(), after) << c.what;
        ASSERT_EQ(vacuum->spawned.size(), c.particles ? 1u : 0u) << c.what;
        if (c.particles) {
            EXPECT_EQ(vacuum->spawned[0].resource, gold);
            EXPECT_EQ(vacuum->spawned[0].destination, Label(0).Icon());
            EXPECT_EQ(vacuum->spawned[0].origin, (Engine::Core::Vec3{0, 0, 0}));
        }
        // A credit of 0 counts from the balance to itself: nothing to show for its 0.6 s.
        if (after != before) {
            EXPECT_NEAR(CountUpSeconds(), c.seconds, 0.05) << c.what << " from " << before;
        }
        EXPECT_EQ(Label(0).LabelText()->Text(), Game::Core::Utils::StringUtils::FormatCurrency(after, "N2"));
    }
}

TEST_F(LabelTest, ASecondCreditCountsOnFromWhereTheFirstWasHeading) {
    // The bank is set directly, without a transaction, so Refresh is needed to bring the label to
    // 0 before the first credit.
    bank->Set(gold, 0);
    Label(0).Refresh();
    Credit(1000, false);
    // 9 of the 36 frames that a 0.6 s count takes, so the text is still on its way from 0 to
    // 1,000.
    ui.Frames(9);  // 0.15 s: still counting
    EXPECT_TRUE(Label(0).IsCounting());
    Credit(1000, false);
    EXPECT_EQ(Label(0).CurrentValue(), 2000u);
    ui.Frames(1);
    std::string shown = Label(0).LabelText()->Text();
    // The comma has to go because stoi would stop at it and read "1,012" as 1. One frame into the
    // second count the text must already be at 1,000 or more: the new count starts from the first
    // one's target, not from the lower number that was on screen.
    EXPECT_GE(std::stoi(shown.erase(shown.find(','), 1)), 1000) << "the count starts at 1,000";
    CountUpSeconds();
    EXPECT_EQ(Label(0).LabelText()->Text(), "2,000");
}

TEST_F(LabelTest, AHiddenLabelMissesTransactionsAndRefreshShowsTheBalanceAtOnce) {
    // Cuts the bar off from its events. The credit that follows is a major one, which would
    // otherwise fly particles and start a count, so the silence proves that the label didn't hear
    // it. The bank's balance still changes, and Refresh later picks up the 124,456.
    bar->ClearEvents();
    Credit(1000, true);
    EXPECT_TRUE(vacuum->spawned.empty());
    EXPECT_FALSE(Label(0).IsCounting());
    EXPECT_EQ(Label(0).LabelText()->Text(), "123.46K");
    Label(0).Refresh();
    EXPECT_EQ(Label(0).LabelText()->Text(), "124.46K");
    EXPECT_FALSE(Label(0).IsCounting());
    Label(1).Refresh();  // another resource's label keeps its own balance
    EXPECT_EQ(Label(1).LabelText()->Text(), "75");
}

TEST_F(LabelTest, ARefusedChargePulsesTheNumberRedAndLargeAndASecondRestartsFromTheRestoredLook) {
    // Taken before any pulse, as the look to which both pulses must return.
    const Engine::Core::Color start = Label(0).LabelText()->Resolved().color;
    Charge(1'000'000'000);
    EXPECT_TRUE(Label(0).IsPulsing());
    ui.Frames(18);  // 0.3 s: the end of the first swing out
    const auto* scale = Label(0).LabelText()->Style().Get(Engine::UI::PropertyId::Scale);
    ASSERT_NE(scale, nullptr);
    // The full swing is 1.4 times the normal size, with the colour at its reddest: 0xE0 is 224 /
    // 255, about 0.88, and 0x07 about 0.03.
    EXPECT_NEAR(scale->number, 1.4f, 0.03f);
    const auto* colour = Label(0).LabelText()->Style().Get(Engine::UI::PropertyId::Color);
    ASSERT_NE(colour, nullptr);
    EXPECT_NEAR(colour->color.r, 0xE0 / 255.0f, 0.03f);
    EXPECT_NEAR(colour->color.g, 0x07 / 255.0f, 0.03f);

    // 18 + 9 = 27 frames, 0.45 s: half-way through the second swing of 0.3 s, when size and colour
    // are both between the two looks.
    ui.Frames(9);  // mid-way back: a second refusal completes the first at once
    Charge(1'000'000'000);
    ui.Frames(1);
    EXPECT_TRUE(Label(0).IsPulsing());
    // Timing starts one frame into the second pulse. Four swings of 0.3 s make 1.2 s, and the
    // tolerance of 0.05, three frames, absorbs the one already gone. The loop's limit of 200
    // frames keeps an endless pulse from hanging the run.
    const double begun = ui.Now();
    for (int i = 0; i < 200 && Label(0).IsPulsing(); ++i) ui.Frames(1);
    EXPECT_NEAR(ui.Now() - begun, 1.2, 0.05) << "out, back, out, back";
    // One more frame so that the resolved style reflects the end of the pulse.
    ui.Frames(1);
    const auto& resolved = Label(0).LabelText()->Resolved();
    EXPECT_NEAR(resolved.scale.x, 1, 1e-3f);
    // Had the second pulse taken its starting look from the middle of the first, the number would
    // now be left reddish and enlarged. Equality with start shows that the first look was restored
    // before the second pulse began.
    EXPECT_NEAR(resolved.color.r, start.r, 1e-3f);
    EXPECT_NEAR(resolved.color.g, start.g, 1e-3f);
    Charge(1'000'000'000, false);
    EXPECT_EQ(bank->GetResource(gold), 123456u) << "nothing was charged";
}
