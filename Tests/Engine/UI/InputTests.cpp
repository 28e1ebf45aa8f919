/*
 * Drives pointer and synthetic input through UI documents and checks which element is picked, in
 * what order listeners along the path hear a click, and when a press and release make no click.
 * All but the last two tests build a Screen, whose listeners for both phases append to one shared
 * log that is compared with the expected path. The other two go without it: one sends taps through
 * a UiSystem holding two overlapping documents, the other drags a scroll view.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiSystem.h"
#include "UiTestSupport.h"

using namespace Engine::UI;

namespace {

// A full-screen screen root that ignores picking, a panel, a button with an icon.
struct Screen {
    UiTest::Ui ui;
    Element* screen;
    Element* panel;
    Button* button;
    Element* icon;
    std::vector<std::string> log;

    Screen() {
        screen = ui.Add("screen", "position: absolute; left: 0; top: 0; width: 100%; height: 100%");
        screen->SetPickingMode(PickingMode::Ignore);
        panel = ui.Add(*screen, "panel", "position: absolute; left: 100px; top: 100px; width: 300px; height: 300px");
        button = ui.Add<Button>(*panel, "button", "width: 200px; height: 100px");
        // The panel starts at (100, 100), so the button covers x 100 to 300, y 100 to 200, and the
        // icon the first 50 pixels of it each way. The tests' usual point (110, 110) therefore
        // lies on the icon, not on bare button.
        icon = ui.Add(*button, "icon", "width: 50px; height: 50px");
        // The cast gives the braced list a single element type; a Button* among Element* would
        // stop its type from being deduced.
        for (Element* e : {&ui.doc.Root(), screen, panel, static_cast<Element*>(button), icon}) Listen(e);
    }
    // Both lambdas keep this and e, so a Screen has to stay where it was built for as long as its
    // elements can send events.
    void Listen(Element* e) {
        e->RegisterCallback(
            EventType::Click, [this, e](UiEvent& ev) { Note(e, ev, "down"); }, Phase::TrickleDown);
        e->RegisterCallback(EventType::Click, [this, e](UiEvent& ev) { Note(e, ev, "up"); });
    }
    // An entry reads name, phase, then a star if the element is the event's target, as in
    // "icon:down*".
    void Note(Element* e, const UiEvent& ev, const char* phase) {
        log.push_back(e->Name() + ":" + phase + (ev.target == e ? "*" : ""));
    }
};

TEST(UiInput, ClickTricklesDownThenBubblesUp) {
    Screen s;
    int clicked = 0;
    s.button->Clicked().Subscribe([&] { ++clicked; });
    EXPECT_EQ(s.ui.doc.Tap({110, 110}), s.icon);
    EXPECT_EQ(clicked, 1);  // a click on a child is a click on the button
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"test-root:down", "screen:down", "panel:down", "button:down", "icon:down*",
                                        "icon:up*", "button:up", "panel:up", "screen:up", "test-root:up"}));
}

TEST(UiInput, StopPropagationKeepsTheRestOfThePathFromHearing) {
    Screen s;
    s.panel->RegisterCallback(EventType::Click, [](UiEvent& e) { e.StopPropagation(); });
    s.ui.doc.Tap({110, 110});
    // The stopping callback sits on the panel in the bubble phase, so the panel is still logged
    // but the screen and the root above it are not.
    EXPECT_EQ(s.log.back(), "panel:up");
    s.log.clear();
    s.panel->RegisterCallback(
        EventType::Click, [](UiEvent& e) { e.StopPropagation(); }, Phase::TrickleDown);
    s.ui.doc.Tap({110, 110});
    // Stopped on the way down, the event reaches neither button nor icon, and no bubble phase
    // follows: three entries in all.
    EXPECT_EQ(s.log, (std::vector<std::string>{"test-root:down", "screen:down", "panel:down"}));
}

TEST(UiInput, IgnoredAndEmptyAreasPickNothing) {
    Screen s;
    s.panel->SetPickingMode(PickingMode::Ignore);
    // Inside the panel but outside the button: nothing of the document is hit.
    EXPECT_EQ(s.ui.doc.Tap({350, 350}), nullptr);
    // Outside the panel only the screen lies here, and it ignores picking as well.
    EXPECT_EQ(s.ui.doc.Tap({900, 900}), nullptr);
    EXPECT_TRUE(s.log.empty());
    // The root is never a target, even without the ignoring screen.
    s.screen->SetPickingMode(PickingMode::Position);
    EXPECT_EQ(s.ui.doc.Tap({900, 900}), s.screen);
    s.screen->Style().SetDisplay(Display::None);
    // With the screen hidden only the root is left under the point, and that counts as no hit.
    EXPECT_EQ(s.ui.doc.Tap({900, 900}), nullptr);
}

TEST(UiInput, DisabledElementsCoverButHearNothing) {
    Screen s;
    int clicked = 0;
    s.button->Clicked().Subscribe([&] { ++clicked; });
    s.button->SetEnabled(false);
    EXPECT_EQ(s.ui.doc.Tap({110, 110}), s.icon);  // still over the UI: the world does not get it
    EXPECT_FALSE(s.ui.doc.TriggerClick(s.button));
    EXPECT_EQ(clicked, 0);
    // Even the enabled ancestors stay silent: a tap on a disabled button sends no click along the
    // path at all.
    EXPECT_TRUE(s.log.empty());
    s.button->SetEnabled(true);
    s.ui.doc.Tap({110, 110});
    EXPECT_EQ(clicked, 1);
}

TEST(UiInput, ReleaseElsewhereClicksTheCommonAncestorOrNothing) {
    Screen s;
    // Stacks under the button, which is 100 pixels high, so it covers y 200 to 300 and holds the
    // point (110, 250).
    Element* other = s.ui.Add(*s.panel, "other", "width: 100px; height: 100px");
    s.ui.doc.Update();
    s.ui.doc.PointerDown({110, 110});  // icon
    s.ui.doc.PointerUp({110, 250});    // other, a sibling of the button
    ASSERT_FALSE(s.log.empty());
    // With the panel as target the path is root, screen and panel going down, entries 0 to 2, so
    // entry 3 is the panel's own bubble call.
    EXPECT_EQ(s.log[3], "panel:up*");
    s.log.clear();
    s.ui.doc.PointerDown({110, 110});
    s.ui.doc.PointerUp({900, 900});  // outside everything
    EXPECT_TRUE(s.log.empty());
    (void)other;
}

TEST(UiInput, SyntheticClickAndSubmitReachTheElementOnce) {
    Screen s;
    int clicked = 0, submits = 0;
    s.button->Clicked().Subscribe([&] { ++clicked; });
    s.button->RegisterCallback(EventType::Submit, [&](UiEvent&) { ++submits; });
    ASSERT_TRUE(s.ui.doc.TriggerClick(s.button));
    EXPECT_EQ(clicked, 1);
    // A triggered click also sends a Submit, while Clicked still fires just once.
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(s.log.back(), "test-root:up");  // root callbacks hear synthetic clicks too
}

TEST(UiInput, CallbacksMayDestroyElementsOnThePath) {
    Screen s;
    // Removes the button whose callback is running, and the icon with it, in the middle of the
    // bubble phase. Dispatch still has to reach the panel, the screen and the root.
    s.button->RegisterCallback(EventType::Click, [&](UiEvent&) { s.panel->Clear(); });
    s.ui.doc.Tap({110, 110});
    EXPECT_EQ(s.panel->ChildCount(), 0u);
    EXPECT_EQ(s.log.back(), "test-root:up");
}

TEST(UiInput, TopmostDocumentWithAHitTakesThePress) {
    Engine::Render::NullRenderBackend backend(1000, 1000);
    Engine::Render::TextureCache pictures(backend, ACADEMY_SOURCE_DATA);
    UiContext context(ACADEMY_SOURCE_DATA, &pictures);
    UiSystem ui(context);
    PanelSettings over = UiTest::Ui::Settings();
    over.sortOrder = 10;
    Document& top = ui.CreateDocument("top", over);
    Document& bottom = ui.CreateDocument("bottom", UiTest::Ui::Settings());
    ui.SetScreenSize(1000, 1000);
    auto box = [](Document& d, const char* name, const char* css) {
        auto* e = d.Root().Emplace<Button>();
        e->SetName(name);
        std::string err;
        e->Style().SetText(css, err);
        return e;
    };
    Button* dialog = box(top, "dialog", "position: absolute; left: 0; top: 0; width: 400px; height: 400px");
    Button* bar = box(bottom, "bar", "position: absolute; left: 0; top: 0; width: 1000px; height: 800px");
    // Documents are kept by sort order, lowest first, not by creation: bottom was made second yet
    // stands in front of the list.
    ASSERT_EQ(ui.Documents().front(), &bottom);
    int dialogClicks = 0, barClicks = 0;
    dialog->Clicked().Subscribe([&] { ++dialogClicks; });
    bar->Clicked().Subscribe([&] { ++barClicks; });

    EXPECT_EQ(ui.Tap({100, 100}).element, dialog);
    // The dialog ends at 400, so the upper document has no hit here and the press falls through to
    // the bar below.
    EXPECT_EQ(ui.Tap({700, 700}).element, bar);
    EXPECT_EQ(ui.Tap({700, 900}).element, nullptr);
    EXPECT_EQ(dialogClicks, 1);
    EXPECT_EQ(barClicks, 1);
    // True only where no document is hit: the dialog covers the first point, while the second lies
    // below the bar's 800 pixels.
    EXPECT_FALSE(ui.ClickIsValid({100, 100}));
    EXPECT_TRUE(ui.ClickIsValid({700, 900}));
    EXPECT_EQ(ui.TapByName("bar").element, bar);

    // Scaled documents take screen pixels: at scale 0.5 the dialog covers 200 x 200 pixels.
    ui.SetScreenSize(500, 500);
    // Divided by the scale, 190 becomes 380, inside the dialog's 400, while 260 becomes 520 and
    // reaches the bar.
    EXPECT_EQ(ui.Tap({190, 190}).element, dialog);
    EXPECT_EQ(ui.Tap({260, 260}).element, bar);
}

TEST(UiInput, DraggingAScrollViewIsNoClick) {
    UiTest::Ui ui;
    auto* view = ui.Add<ScrollView>("list", "width: 300px; height: 300px");
    std::vector<Button*> rows;
    // Ten rows of 100 make 1000 pixels of content in a 300 pixel view, far more than the 150
    // scrolled below.
    for (int i = 0; i < 10; ++i) rows.push_back(ui.Add<Button>(*view, "row" + std::to_string(i), "height: 100px"));
    int clicks = 0;
    for (auto* r : rows) r->Clicked().Subscribe([&] { ++clicks; });
    ui.doc.PointerDown({150, 250});
    ui.doc.PointerMove({150, 200});
    ui.doc.PointerMove({150, 100});
    // The content has moved along with the pointer: 100 + 150 is 250, the same row that was
    // pressed. Only the drag keeps this from being a click.
    ui.doc.PointerUp({150, 100});
    EXPECT_EQ(clicks, 0);
    // The full way from 250 to 100 counts, the first move included.
    EXPECT_FLOAT_EQ(view->VerticalValue(), 150);
    EXPECT_EQ(ui.doc.Tap({150, 50}), rows[2]);  // 50 + 150 scrolled lies in the third row
    EXPECT_EQ(clicks, 1);
}

}  // namespace
