// The screen base: one-time set-up into the main document, showing and hiding with their
// order of steps and events, and the edge cases of both.
#include <gtest/gtest.h>

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Document.h"
#include "ScreenTestSupport.h"

using namespace ShellTest;
using Engine::UI::Display;
using Engine::UI::PickingMode;
using Strings = std::vector<std::string>;

namespace {

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest() {
        // The object starts inactive so that the layout, the auto-hide flag and the log's
        // subscriptions are in place before SetActive(true). The screen and the audio service both
        // join the scene before Build() ends the set-up.
        auto& o = ui.Inactive("Dialog");
        screen = &o.AddComponent<LoggingScreen>();
        screen->SetLayoutAsset(ui.Layout(DialogXml(), "Screens/HelloDialog.xml"));
        screen->SetAutoHide(true);
        screen->Watch();
        audio = &ui.scene.CreateObject("Audio").AddComponent<RecordingAudio>();
        o.SetActive(true);
        ui.Build();
    }
    void Init() {
        // Initialize writes its own steps to the log. They are cleared so that a test compares
        // only what its own calls add.
        screen->Initialize(doc.GetDocument());
        screen->log.clear();
    }

    // Must stay the first member: doc is made from it, and both are used by the constructor body.
    UiScene ui;
    Engine::UI::UiDocument& doc = ui.MainDocument();
    LoggingScreen* screen = nullptr;
    RecordingAudio* audio = nullptr;
};

}  // namespace

TEST_F(ScreenTest, InitializeBuildsTheLayoutIntoTheDocumentOnce) {
    screen->Initialize(doc.GetDocument());
    // The order matters to LoggingScreen: "buttons" subscribes to the closeButton that "elements"
    // has looked up. The event comes last, when all set-up steps have run.
    EXPECT_EQ(screen->log, (Strings{"elements", "buttons", "extra", "initialized"}));
    Engine::UI::Element* root = screen->Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "HelloDialog");
    EXPECT_EQ(root->Parent(), &doc.GetDocument().Root());
    // The root spans the whole document, so if it could be picked it would take the taps meant for
    // whatever lies behind the screen's empty areas.
    EXPECT_EQ(root->GetPickingMode(), PickingMode::Ignore);
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_FALSE(screen->IsActive());
    EXPECT_FALSE(screen->EventsRegistered());
    EXPECT_TRUE(screen->IsInitialized());
    screen->ShowScreen("x");
    // World bounds come from layout, so a frame has to run before they are read.
    ui.Frames(1);
    EXPECT_EQ(root->WorldBound(), (Engine::UI::Rect{0, 0, 1080, 1920})) << "absolute, 100% of the document";

    screen->log.clear();
    screen->Initialize(doc.GetDocument());
    EXPECT_TRUE(screen->log.empty());
    EXPECT_EQ(doc.GetDocument().Root().ChildCount(), 1u);
    EXPECT_TRUE(screen->IsVisible()) << "a second Initialize does not hide it again";
}

TEST_F(ScreenTest, AScreenThatDoesNotStartHiddenIsShownAndSubscribedWithoutAnnouncingIt) {
    screen->SetAutoHide(false);
    screen->Initialize(doc.GetDocument());
    // Compared with a screen that starts hidden, only "register" is added, before "initialized".
    // There is no "refresh" and no "started:" entry.
    EXPECT_EQ(screen->log, (Strings{"elements", "buttons", "extra", "register", "initialized"}));
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(screen->IsActive());
    EXPECT_TRUE(screen->EventsRegistered());
}

TEST_F(ScreenTest, ShowingRegistersRefreshesWhileHiddenDisplaysThenAnnounces) {
    Init();
    screen->ShowScreen("SideNav");
    // "refresh:hidden" proves that Refresh runs before the root is displayed, so the player does
    // not see the old contents first.
    EXPECT_EQ(screen->log, (Strings{"register", "refresh:hidden", "started:SideNav"}));
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_TRUE(screen->IsActive());

    screen->log.clear();
    screen->HideScreen("CloseButton");
    EXPECT_EQ(screen->log, (Strings{"clear", "ended:CloseButton"}));
    EXPECT_FALSE(screen->IsVisible());

    // Through the workspace contract.
    screen->log.clear();
    screen->SetActive(true, "World");
    screen->SetActive(false, "");
    // The second argument is handed on as the source of the event. An empty one is announced as
    // well, as "ended:" with nothing after it.
    EXPECT_EQ(screen->log, (Strings{"register", "refresh:hidden", "started:World", "clear", "ended:"}));
}

TEST_F(ScreenTest, RequestsThatChangeNothingRaiseNothing) {
    // A show before Initialize is dropped, not kept for later: after Init() the screen is still
    // hidden, so the hide below has nothing to do either.
    screen->ShowScreen("before Initialize");
    EXPECT_TRUE(screen->log.empty());
    EXPECT_FALSE(screen->IsActive());
    Init();
    screen->HideScreen("a hidden screen");
    EXPECT_TRUE(screen->log.empty());
    screen->ShowScreen("first");
    screen->log.clear();
    screen->ShowScreen("a shown screen");
    EXPECT_TRUE(screen->log.empty());
}

TEST_F(ScreenTest, AScreenDisplayedFromOutsideIsLeftAloneUntilItCountsAsActive) {
    Init();
    // Setting the style directly makes the screen visible while its active flag stays false.
    // ShowScreen stops because the screen is visible, HideScreen because it is not active, so the
    // two states have to be told apart here.
    screen->Root()->Style().SetDisplay(Display::Flex);
    screen->ShowScreen("x");
    EXPECT_TRUE(screen->log.empty()) << "already visible";
    screen->HideScreen("x");
    EXPECT_TRUE(screen->log.empty()) << "not active";
    EXPECT_TRUE(screen->IsVisible());
    screen->SetIsActive(true);
    screen->HideScreen("x");
    EXPECT_EQ(screen->log, (Strings{"ended:x"})) << "nothing was subscribed, so nothing is cleared";
    EXPECT_FALSE(screen->IsVisible());
}

TEST_F(ScreenTest, AShowFromAnInitializedHandlerComesTooEarly) {
    // The handler runs while Initialize is still at work. The show is lost, and nothing makes up
    // for it once Initialize has returned.
    screen->Initialized().Subscribe([this] { screen->ShowScreen("early"); });
    screen->Initialize(doc.GetDocument());
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(std::count(screen->log.begin(), screen->log.end(), "started:early"), 0);
}

TEST_F(ScreenTest, RegisterAndClearFromOutsideOnlyActWhenTheFlagAllows) {
    Init();
    // Nothing is registered yet, so this call logs nothing. Of the two RegisterEvents calls only
    // the first logs "register", the show adds just its refresh and start, and of the last two
    // ClearEvents calls only the first logs "clear".
    screen->ClearEvents();
    screen->RegisterEvents();
    screen->RegisterEvents();
    screen->ShowScreen("x");  // already subscribed: not again
    screen->ClearEvents();
    screen->ClearEvents();
    EXPECT_EQ(screen->log, (Strings{"register", "refresh:hidden", "started:x", "clear"}));
}

TEST_F(ScreenTest, DestroyingAShownScreenClearsItsSubscriptionsQuietlyAndTakesItsElements) {
    Init();
    screen->ShowScreen("x");
    screen->log.clear();
    // The document and the log are fetched before the destroy, because screen must not be used
    // after it. The copied shared pointer keeps the log alive, and the document sits on another
    // object.
    Engine::UI::Document& d = doc.GetDocument();
    const auto log = screen->shared;
    ui.scene.Destroy(screen->Object());
    ui.Frames(1);
    // Only "clear" is logged: going away ends the subscriptions but raises no "ended:" event.
    EXPECT_EQ(*log, (Strings{"clear"}));
    EXPECT_EQ(d.Root().ChildCount(), 0u);
    EXPECT_EQ(d.Root().Q("close_button"), nullptr);
}

TEST_F(ScreenTest, ItsEmptyAreasLetTapsThroughAndItsButtonsWork) {
    Init();
    screen->ShowScreen("x");
    // Taps are matched against element positions, which need a frame of layout first.
    ui.Frames(1);
    // The dim covers everything: a dialog's own dim takes taps; without it they go through.
    EXPECT_TRUE(ui.System().Tap({50, 50}));
    screen->Root()->Q("dim")->SetPickingMode(PickingMode::Ignore);
    EXPECT_FALSE(ui.System().Tap({50, 50})) << "the world's tap";
    // The button still works with the dim ignored. Its Clicked handler calls
    // HideScreen("CloseButton"), which is where the source in the last log entry comes from.
    ASSERT_TRUE(ui.System().TapByName("close_button"));
    EXPECT_FALSE(screen->IsVisible());
    EXPECT_EQ(screen->log.back(), "ended:CloseButton");
}

TEST_F(ScreenTest, TheSceneControllerFindsTheScreenByItsClassName) {
    // The object is called "Dialog", so the name used for lookup and navigation is that of the
    // component's class, not of its object.
    EXPECT_EQ(screen->Name(), "LoggingScreen");
    Framework::Abstraction::IWorkSpace* found = nullptr;
    Init();
    auto& user = ui.scene.CreateObject("User").AddComponent<Framework::Core::BaseComponent<>>();
    ASSERT_TRUE(user.TryGetWorkspace("LoggingScreen", found));
    EXPECT_EQ(found, screen);
    user.Navigate("LoggingScreen", "BottomNav");
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(screen->log.back(), "started:BottomNav");
}

TEST_F(ScreenTest, SoundsGoThroughTheAudioService) {
    screen->PlaySfx(Framework::Abstraction::UiSfxEnum::Toggle);
    screen->PlaySfx(Framework::Abstraction::SfxEnum::CleanPoop);
    screen->MuteSfxTrack(true);
    // The numbers are the enum values. The 0 after "@" is the safety value cut to a whole number,
    // and "1,0" means mute on, instant off.
    EXPECT_EQ(audio->calls, (Strings{"ui:1", "sfx:2@0", "muteSfx:1,0"}));
}

TEST_F(ScreenTest, ALayoutThatCannotBeReadStopsTheGameNamingTheFileAndTheScreen) {
    auto& o = ui.Inactive("Broken");
    auto& broken = o.AddComponent<LoggingScreen>();
    // The bad path raises no error here or when the object is activated. The file is read inside
    // Initialize, so only that call stands in the try block.
    broken.SetLayout("Screens/DoesNotExist.xml");
    o.SetActive(true);
    broken.SetAutoHide(true);
    try {
        broken.Initialize(doc.GetDocument());
        FAIL() << "no error";
    } catch (const Engine::Core::FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("Screens/DoesNotExist.xml"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("LoggingScreen"), std::string::npos) << e.what();
    }
}
