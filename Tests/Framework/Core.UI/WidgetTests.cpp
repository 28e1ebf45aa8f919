// The screens' building blocks: showing, hiding and style-class switches, element positions on
// the camera's screen, presses made by code, fitting a label's font, the tab bar, the simple
// label and the typed text.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/AnimatedTextElement.h"
#include "Framework/Core.UI/Documents/SimpleLabel.h"
#include "Framework/Core.UI/Documents/TabHeader.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "ScreenTestSupport.h"

using namespace ShellTest;
using namespace Framework::Core::UI::Documents;
using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::UI::Element;
using Strings = std::vector<std::string>;

namespace {

// The new element belongs to parent, so the returned pointer must not be deleted and lasts only as
// long as the parent keeps the element.
Element* Box(Element& parent, const std::string& name, const std::string& css) {
    auto* e = parent.Emplace<Element>();
    e->SetName(name);
    std::string error;
    e->Style().SetText(css, error);
    return e;
}

}  // namespace

TEST(UiExtensions, ClassSwitchesAddOnlyWhatIsMissingAndRemoveOnlyWhatIsThere) {
    struct Case {
        const char* what;
        Strings before;
        bool toggle;
        Strings after;
    };
    // A true toggle wants "a", a false one "b". The other class is taken off only when the wanted
    // one has to be added, which is why the third row keeps both: "a" is already there, so nothing
    // is touched.
    const Case pairs[] = {
        {"a wanted, b there", {"b"}, true, {"a"}},
        {"b wanted, a there", {"a"}, false, {"b"}},
        {"a wanted and there with b: both stay", {"a", "b"}, true, {"a", "b"}},
        {"b wanted, neither there", {}, false, {"b"}},
    };
    for (const Case& c : pairs) {
        Element e;
        for (const auto& k : c.before) e.AddClass(k);
        UiExtensions::ToggleClass(&e, "a", "b", c.toggle);
        EXPECT_EQ(e.Classes(), c.after) << c.what;
    }
    Element e;
    UiExtensions::ToggleClass(&e, "on", true);
    // The repeated call must not add a duplicate; the list is compared with a single "on".
    UiExtensions::ToggleClass(&e, "on", true);
    EXPECT_EQ(e.Classes(), Strings{"on"});
    UiExtensions::ToggleClass(&e, "on", false);
    EXPECT_TRUE(e.Classes().empty());
    UiExtensions::ToggleClass(nullptr, "on", true);  // nothing to do, no fault
}

TEST(UiExtensions, VisibilityIsTheElementsOwnDisplay) {
    // The element belongs to no document, so the answer has to come from its own style, without
    // layout or parents.
    Element e;
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(e));
    UiExtensions::Hide(&e);
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(e));
    UiExtensions::SetVisible(&e, true);
    EXPECT_TRUE(UiExtensions::IsDisplayedSelf(e));
}

TEST(UiExtensions, PositionsOnTheCamerasScreenUseThePanelScaleAndPutYUp) {
    UiScene ui;
    auto& doc = ui.MainDocument();
    Element* e =
        Box(doc.RootVisualElement(), "target", "position: absolute; left: 90px; top: 40px; width: 20px; height: 20px");
    // Runs the layout that gives the element its position; the camera is added afterwards because
    // only the conversions need it.
    ui.Frames(1);
    auto& camera = ui.scene.CreateObject("Camera").AddComponent<Engine::Render::Camera>();
    camera.SetPixelSize(1000, 1000);
    Engine::UI::PanelSettings panel;
    panel.referenceWidth = 500;
    panel.referenceHeight = 500;  // scale 2 on a 1000 x 1000 camera

    // The position is that of the element's centre: 90 + 20 / 2 = 100 across and 40 + 20 / 2 = 50
    // down. Scale 2 makes that 200 and 100, and counting y from the bottom of 1000 pixels gives
    // 900. The viewport position is the same point divided by the camera's size, and the size is
    // 20 * 2 = 40.
    EXPECT_EQ(UiExtensions::GetScreenPosition(e, &camera, panel), Vec3(200, 900, 0));
    EXPECT_EQ(UiExtensions::GetViewPortPosition(e, &camera, panel), Vec3(0.2f, 0.9f, 0));
    EXPECT_EQ(UiExtensions::GetScaledSize(e, &camera, panel), Vec3(40, 40, 0));
    EXPECT_EQ(UiExtensions::GetScreenPosition(e, nullptr, panel), Vec3(200, 900, 0)) << "the main camera";
    // Without an element the result is the zero vector, not an error.
    EXPECT_EQ(UiExtensions::GetScreenPosition(nullptr, &camera, panel), Vec3());

    // Width or height weighs linearly; expand and shrink take the larger and smaller.
    camera.SetPixelSize(1000, 2000);  // sx 2, sy 4
    struct Case {
        Engine::UI::ScreenMatchMode mode;
        float match, scale;
    };
    // With scales of 2 and 4, a match of 0.25 gives 2 + 0.25 * (4 - 2) = 2.5. A match of 2.0 is
    // held at 1 and gives the height's scale of 4, where unlimited weighing would give 6.
    for (const Case& c :
         {Case{Engine::UI::ScreenMatchMode::MatchWidthOrHeight, 0.25f, 2.5f},
          Case{Engine::UI::ScreenMatchMode::MatchWidthOrHeight, 2.0f, 4.0f},
          Case{Engine::UI::ScreenMatchMode::Expand, 0, 4.0f}, Case{Engine::UI::ScreenMatchMode::Shrink, 0, 2.0f}}) {
        panel.matchMode = c.mode;
        panel.match = c.match;
        EXPECT_FLOAT_EQ(UiExtensions::PanelToCameraScale(panel, camera), c.scale);
    }
    // A mode that is none of the known ones must throw rather than quietly fall back to some
    // scale.
    panel.matchMode = static_cast<Engine::UI::ScreenMatchMode>(7);
    EXPECT_THROW(UiExtensions::GetScreenPosition(e, &camera, panel), std::out_of_range);
}

TEST(UiExtensions, APressByCodeClicksThenSubmitsLikeARealOne) {
    UiScene ui;
    auto& doc = ui.MainDocument();
    ui.Build();
    auto* button = doc.RootVisualElement().Emplace<Engine::UI::Button>("Go");
    Strings seen;
    button->Clicked().Subscribe([&] { seen.push_back("clicked"); });
    button->RegisterCallback(Engine::UI::EventType::Submit, [&](Engine::UI::UiEvent&) { seen.push_back("submit"); });
    // The root hears the click as it travels up from the button. Its entry therefore falls after
    // the button's own Clicked handler and before the Submit, which is sent once the click is
    // done.
    doc.RootVisualElement().RegisterCallback(Engine::UI::EventType::Click,
                                             [&](Engine::UI::UiEvent&) { seen.push_back("root heard"); });
    EXPECT_TRUE(UiExtensions::TriggerClick(button));
    EXPECT_EQ(seen, (Strings{"clicked", "root heard", "submit"}));
    // The result tells whether there was a button to press, so null is answered with false.
    EXPECT_FALSE(UiExtensions::TriggerClick(nullptr));
}

TEST(UiExtensions, TheFittedFontSizeFollowsTheBoxWidth) {
    struct Case {
        Vec2 measured, box;
        float min, max;
        int size;
    };
    // The size is the measured height times the box width over the measured width, kept within the
    // limits: 40 * 200 / 400 = 20. In the third row 40 * 1000 / 100 = 400 exceeds the maximum of
    // 300, but the box height of 100 is the tighter limit. In the last row 1 * 200 / 400 = 0.5
    // rounds to 0 and is raised to 1.
    const Case cases[] = {
        {{400, 40}, {200, 100}, 10, 60, 20},     // half the width: half the size
        {{400, 40}, {200, 100}, 24, 60, 24},     // never below the minimum
        {{100, 40}, {1000, 100}, 10, 300, 100},  // never taller than the box
        {{0, 40}, {200, 100}, 10, 300, 100},     // nothing measured counts as one pixel wide
        {{400, 41}, {200, 100}, 1, 60, 20},      // 20.5 rounds to the even 20
        {{400, 43}, {200, 100}, 1, 60, 22},      // 21.5 rounds to the even 22
        {{400, 1}, {200, 100}, 0, 60, 1},        // at least one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(UiExtensions::FitFontSize(c.measured, c.box, c.min, c.max), c.size)
            << c.measured.x << "x" << c.measured.y << " in " << c.box.x << "x" << c.box.y;
}

// A one-line price label of the main document, styled by css.
static Engine::UI::Label* PriceLabel(UiScene& ui, const char* css) {
    // Each call makes another main document, so a test calls this once and keeps the label. The
    // label belongs to the document's tree.
    auto* label = ui.MainDocument().RootVisualElement().Emplace<Engine::UI::Label>("A rather long price text");
    std::string error;
    EXPECT_TRUE(label->Style().SetText(css, error)) << error;
    return label;
}

TEST(UiExtensions, ALabelFitsItsTextIntoItsBoxAfterEachGeometryChange) {
    UiScene ui;
    auto* label = PriceLabel(ui, "width: 200px; height: 100px; font-size: 40px; white-space: nowrap");
    UiExtensions::FitTextOnGeometryChange(label, 8, 60);
    // The fit runs in answer to the geometry change that layout raises, so a further frame is
    // stepped to lay the text out in its new size.
    ui.Frames(2);
    const float size = label->Resolved().fontSize;
    EXPECT_LT(size, 40);
    EXPECT_GE(size, 8);
    // The fit assumes that the text's width grows evenly with the font size and rounds to whole
    // pixels, so the result may miss the width a little; up to 220 pixels is accepted.
    EXPECT_LE(label->MeasureText().x, 200 * 1.1f) << "the text now about fills the width";
    label->Style().SetWidth(Engine::UI::Length::Px(400));
    ui.Frames(2);
    EXPECT_GT(label->Resolved().fontSize, size) << "a wider box takes a larger size";
}

// The fit takes its callback off while it changes the font, so the geometry change the new
// size makes (the label's height follows its font here) does not run the fit again.
TEST(UiExtensions, EachFitCostsTheLabelOneGeometryPass) {
    UiScene ui;
    auto* label = PriceLabel(ui, "width: 200px; font-size: 40px; white-space: nowrap");
    int passes = 0;
    // The callback needs its own id, which is known only when RegisterCallback returns. The id
    // therefore lives in a shared object that the lambda holds a copy of, and it is filled in
    // before the first frame can raise the event.
    auto registration = std::make_shared<Engine::UI::CallbackId>();
    *registration = label->RegisterCallback(Engine::UI::EventType::GeometryChanged, [&, registration](Engine::UI::UiEvent&) {
        ++passes;
        UiExtensions::AutoResizeText(label, 8, 60, *registration);
    });
    ui.Frames(2);
    const float first = label->Resolved().fontSize;
    EXPECT_LT(first, 40) << "fitted";
    // No height is set, so the smaller font also changes the label's height. If that change were
    // heard, the count would be 2 here.
    EXPECT_EQ(passes, 1) << "the first layout, though the fit made the label lower";
    // The inline width must read 200 again after the fit; a width left over from it would fix the
    // label to the wrong box.
    EXPECT_EQ(label->Style().Get(Engine::UI::PropertyId::Width)->length.value, 200) << "its width is back";

    label->Style().SetWidth(Engine::UI::Length::Px(400));
    ui.Frames(2);
    EXPECT_GT(label->Resolved().fontSize, first);
    EXPECT_EQ(passes, 2) << "one pass for the wider box";
    // Still registered: the next change is heard again.
    label->Style().SetWidth(Engine::UI::Length::Px(300));
    ui.Frames(2);
    EXPECT_EQ(passes, 3);
    // This returns true only for an id that is still registered, so registration must hold the
    // valid id even after several fits have taken the callback off and put it back.
    EXPECT_TRUE(label->UnregisterCallback(*registration));
}

namespace {

// A shown screen with a bar of three tabs, one content box for each, and a header that logs its
// selections. No tab is selected at the start.
class TabsTest : public ::testing::Test {
protected:
    TabsTest() {
        auto& o = ui.Inactive("Screen");
        screen = &o.AddComponent<LoggingScreen>();
        // The first tab starts with the inactive class and the others with neither class, so the
        // header has to cope with both. Only the second tab has a badge, which can be picked
        // itself, so a tap can land on a child of the button.
        screen->SetLayoutAsset(ui.Layout(R"(<Layout>
  <VisualElement name="tab_bar" style="flex-direction: row">
    <VisualElement name="tab_1"><Button name="tab" class="tab-default__inactive"/></VisualElement>
    <VisualElement name="tab_2"><Button name="tab"><VisualElement name="badge" class="notification-icon" style="picking-mode: position"/></Button></VisualElement>
    <VisualElement name="tab_3"><Button name="tab"/></VisualElement>
  </VisualElement>
  <VisualElement name="content_1" style="height: 100px"/>
  <VisualElement name="content_2" style="height: 100px"/>
  <VisualElement name="content_3" style="height: 100px"/>
</Layout>)",
                                         "Tabs.xml"));
        // The screen is shown by Initialize, so a test can hide it without showing it first.
        screen->SetAutoHide(false);
        audio = &ui.scene.CreateObject("Audio").AddComponent<RecordingAudio>();
        o.SetActive(true);
        ui.Build();
        screen->Initialize(doc.GetDocument());
        Element* root = screen->Root();
        std::vector<TabSettings> tabs;
        for (int i = 1; i <= 3; ++i)
            tabs.emplace_back("Tab " + std::to_string(i), root->Q("content_" + std::to_string(i)));
        // The header matches by number: entry 0 of the list goes with tab_1 in the bar, entry 1
        // with tab_2 and so on. The contents can be looked up only now, as the root is built by
        // the screen's Initialize.
        header = std::make_unique<TabHeader>(screen, root->Q("tab_bar"), tabs, "tab-default", "tab-default__inactive");
        header->Initialize();
        header->TabSelected().Subscribe([this](int32_t i) { events.push_back("selected " + std::to_string(i)); });
        header->TabUnSelected().Subscribe([this](int32_t i, float s) {
            // Seconds are logged as tenths, rounded, so small errors in the summed frame times do
            // not show: 0.5 seconds gives 5.
            events.push_back("left " + std::to_string(i) + " after " + std::to_string(static_cast<int>(s * 10 + 0.5f)));
        });
    }
    bool Shown(int i) { return UiExtensions::IsDisplayedSelf(*screen->Root()->Q("content_" + std::to_string(i))); }

    UiScene ui;
    Engine::UI::UiDocument& doc = ui.MainDocument();
    LoggingScreen* screen = nullptr;
    RecordingAudio* audio = nullptr;
    // Declared after ui, so it is destroyed before the scene, while the screen and the elements it
    // was given still exist.
    std::unique_ptr<TabHeader> header;
    Strings events;  // "left i after tenths of seconds"
};

}  // namespace

TEST_F(TabsTest, TabsAreFoundByNumberAndSelectedFromCode) {
    ASSERT_EQ(header->TabButtons().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(header->TabButtons()[i]) << i;
        EXPECT_EQ(header->TabButtons()[i]->Text(), "Tab " + std::to_string(i + 1));
        // The three buttons are all named "tab", so only the parent's name shows which one was
        // found for each number.
        EXPECT_EQ(header->TabButtons()[i]->Parent()->Name(), "tab_" + std::to_string(i + 1));
    }
    EXPECT_EQ(header->CurrentTab(), -1);

    header->SelectTab(0);
    ui.Frames(30);  // half a second of game time
    header->SelectTab(2);
    // At 60 frames a second this is 0.2 seconds, logged as "after 2". The time is counted from the
    // last selection, not from the start, which would give 7.
    ui.Frames(12);
    header->SelectTab(2);  // again: left and selected, with the time since the last selection
    header->SelectTab(5);  // outside: nothing
    header->SelectTab(-1);
    EXPECT_EQ(events, (Strings{"selected 0", "left 0 after 5", "selected 2", "left 2 after 2", "selected 2"}));
    // The two calls outside the range leave the selection as it was, besides raising no event.
    EXPECT_EQ(header->CurrentTab(), 2);
    EXPECT_TRUE(header->TabButtons()[2]->HasClass("tab-default"));
    EXPECT_FALSE(header->TabButtons()[2]->HasClass("tab-default__inactive"));
    EXPECT_TRUE(header->TabButtons()[0]->HasClass("tab-default__inactive"));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(3));
    EXPECT_TRUE(audio->calls.empty()) << "selecting from code plays no sound";

    header->ChangeTabHeaderText(1, "Students");
    // Index 3 is one past the last tab, and the call is ignored like a selection outside the
    // range.
    header->ChangeTabHeaderText(3, "nowhere");
    EXPECT_EQ(header->TabButtons()[1]->Text(), "Students");
}

TEST_F(TabsTest, ClickingAnotherTabSelectsItWithASoundAndTheSelectedOneDoesNothing) {
    header->SelectTab(0);
    events.clear();
    // A tap needs the buttons' positions, so a frame of layout comes first. The events are cleared
    // before it to leave only what the taps cause.
    ui.Frames(1);
    ASSERT_TRUE(ui.System().TapElement(*header->TabButtons()[0]));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(audio->calls.empty());

    // The press lands on the badge inside the second tab's button: that tab is chosen.
    ui.Frames(6);
    ASSERT_TRUE(ui.System().TapElement(*screen->Root()->Q("badge")));
    // The 1 + 6 frames stepped since SelectTab(0) make about 0.117 seconds, logged as 1. The tap
    // on the tab that was already open has left no entry of its own.
    EXPECT_EQ(events, (Strings{"left 0 after 1", "selected 1"}));
    EXPECT_EQ(audio->calls, Strings{"ui:1"}) << "the Toggle sound";
    EXPECT_EQ(header->CurrentTab(), 1);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(1));
}

TEST_F(TabsTest, TheScreenEndingClosesTheTimingOfTheOpenTabOnly) {
    // The hide does take effect, as the screen started shown, but with no current tab there is no
    // time to report.
    screen->HideScreen("x");
    EXPECT_TRUE(events.empty()) << "no tab was selected";
    screen->ShowScreen("x");
    header->SelectTab(1);
    ui.Frames(60);
    screen->HideScreen("CloseButton");
    // Sixty frames are one second, logged as 10. The tab is reported as left although no other tab
    // took its place.
    EXPECT_EQ(events, (Strings{"selected 1", "left 1 after 10"}));
    // Back to no selection, so the time of this tab cannot be reported a second time when the
    // screen next ends.
    EXPECT_EQ(header->CurrentTab(), -1);
}

TEST(SimpleLabel, FindsItsThreeElementsByNameAndWritesThem) {
    UiScene ui;
    auto& doc = ui.MainDocument();
    Element& root = doc.RootVisualElement();
    Box(root, "reward_icon", "width: 64px; height: 64px");
    root.Emplace<Engine::UI::Label>()->SetName("reward_title");
    root.Emplace<Engine::UI::Label>()->SetName("reward_text");
    // The first argument can be null: the lookups and the writing need only the root and the three
    // names.
    SimpleLabel label(nullptr, &root, "reward_icon", "reward_title", "reward_text");
    label.Initialize();
    const auto* gems = Engine::Render::SpriteLibrary::Get("Art/Icons/gems.svg");
    label.SetIcon(gems);
    label.SetTitle("Gems");
    label.SetContent("+25");
    ui.Frames(1);
    // The icon becomes the element's background image, and the resolved style shows it once a
    // frame has run.
    EXPECT_EQ(label.Icon()->Resolved().backgroundImage, gems);
    EXPECT_EQ(label.TitleText()->Text(), "Gems");
    EXPECT_EQ(label.ContentText()->Text(), "+25");
    label.SetVisible(false);
    // SetVisible switches the root handed to the constructor, not the three elements one by one.
    EXPECT_FALSE(UiExtensions::IsDisplayedSelf(root));

    SimpleLabel missing(nullptr, &root, "a", "b", "c");
    missing.Initialize();
    missing.SetTitle("nowhere");  // no such elements: nothing written, no fault
    EXPECT_EQ(missing.TitleText(), nullptr);
}

namespace {

class TypingTest : public ::testing::Test {
protected:
    UiScene ui;
    // The label stands in no document, since only its text is read. It is declared before typed,
    // which keeps its address.
    Engine::UI::Label label;
    Engine::Core::Component& owner = ui.scene.CreateObject("Owner").AddComponent<Engine::Core::Component>();
    AnimatedTextElement typed{&label, 0.1f, 0.5f};
    int finished = 0;
    TypingTest() {
        ui.Build();
        typed.Finished().Subscribe([this] { ++finished; });
    }
    // The texts shown, one per frame, until typing ends (at most n frames).
    Strings Run(int n) {
        Strings shown{label.Text()};
        for (int i = 0; i < n && !typed.IsFinished(); ++i) {
            ui.Frames(1);
            // Only a text that differs from the last one is kept, so the frames spent waiting
            // leave no repeats in the list.
            if (label.Text() != shown.back()) shown.push_back(label.Text());
        }
        return shown;
    }
};

}  // namespace

TEST_F(TypingTest, TypesOneCharacterPerWaitAndATagAtOnce) {
    owner.StartRoutine(typed.ShowText("<b>é!</b>"));
    EXPECT_FALSE(typed.IsFinished());
    // The opening tag is there before the first frame, because Run reads the label right after
    // StartRoutine. The é takes two bytes in UTF-8 but appears in one step, so typing goes by
    // characters and does not cut one in half.
    EXPECT_EQ(Run(100), (Strings{"<b>", "<b>é", "<b>é!", "<b>é!</b>"}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(typed.Typed().empty());
}

TEST_F(TypingTest, SkipShowsTheWholeTextAfterTheCurrentWaitAndFinishesOnce) {
    owner.StartRoutine(typed.ShowText("Hello"));
    // "H" appears at the start and "e" after 0.1 seconds, which is six frames. The seventh frame
    // is thus past the second letter, and the third would be due at about the twelfth.
    ui.Frames(7);  // "He"
    EXPECT_EQ(label.Text(), "He");
    typed.Skip();
    owner.StartRoutine(typed.ShowText("Ignored"));  // still typing: does nothing
    // These five frames reach the end of the wait that was running when Skip was called, and only
    // then does the whole text appear.
    ui.Frames(5);
    EXPECT_EQ(label.Text(), "Hello");
    EXPECT_EQ(finished, 1);
    // Twenty more frames would be enough for further letters or a second Finished, if the skipped
    // typing or the refused one were still running.
    ui.Frames(20);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label.Text(), "Hello");
}

TEST_F(TypingTest, ATypingStoppedWithItsOwnerLetsTheNextOneStart) {
    auto handle = owner.StartRoutine(typed.ShowText("Hello"));
    ui.Frames(7);
    owner.StopRoutine(handle);
    // Stopping the routine from outside also ends the typing state; otherwise the next ShowText
    // would be refused as "Ignored" was above.
    EXPECT_TRUE(typed.IsFinished());
    owner.StartRoutine(typed.ShowText("Hi"));
    Run(100);
    EXPECT_EQ(label.Text(), "Hi");
    // The stopped typing raises no Finished, so this one comes from "Hi" alone.
    EXPECT_EQ(finished, 1);
    typed.Clear();
    EXPECT_EQ(label.Text(), "");
}
