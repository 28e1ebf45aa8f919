#include <gtest/gtest.h>

#include "Engine/UI/TextElement.h"
#include "UiTestSupport.h"

using namespace Engine::UI;

namespace {

struct FlexCase {
    const char* name;
    const char* container;  // inline style of a box placed at the top-left of the document
    std::vector<const char*> children;
    std::vector<Rect> expected;          // the children's layout rectangles
    Rect containerRect{-1, -1, -1, -1};  // checked when given
};

class UiFlexLayout : public testing::TestWithParam<FlexCase> {};

TEST_P(UiFlexLayout, PlacesChildren) {
    const FlexCase& c = GetParam();
    UiTest::Ui ui;
    Element* box = ui.Add("box", std::string("position: absolute; left: 0; top: 0; ") + c.container);
    std::vector<Element*> kids;
    for (size_t i = 0; i < c.children.size(); ++i) kids.push_back(ui.Add(*box, "c" + std::to_string(i), c.children[i]));
    ui.doc.Update();
    for (size_t i = 0; i < kids.size(); ++i) {
        const Rect& r = kids[i]->LayoutRect();
        const Rect& e = c.expected[i];
        EXPECT_NEAR(r.x, e.x, 0.01) << "child " << i;
        EXPECT_NEAR(r.y, e.y, 0.01) << "child " << i;
        EXPECT_NEAR(r.width, e.width, 0.01) << "child " << i;
        EXPECT_NEAR(r.height, e.height, 0.01) << "child " << i;
    }
    if (c.containerRect.width >= 0) {
        EXPECT_NEAR(box->LayoutRect().width, c.containerRect.width, 0.01);
        EXPECT_NEAR(box->LayoutRect().height, c.containerRect.height, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiFlexLayout,
    testing::Values(
        FlexCase{"ColumnStretchesWidth",
                 "width: 400px; height: 500px;",
                 {"height: 100px", "height: 200px"},
                 {{0, 0, 400, 100}, {0, 100, 400, 200}}},
        FlexCase{"RowJustifyCenter",
                 "flex-direction: row; justify-content: center; width: 400px; height: 100px;",
                 {"width: 100px; height: 50px", "width: 100px; height: 50px"},
                 {{100, 0, 100, 50}, {200, 0, 100, 50}}},
        FlexCase{"RowSpaceBetween",
                 "flex-direction: row; justify-content: space-between; width: 400px; height: 100px;",
                 {"width: 50px", "width: 50px", "width: 50px"},
                 {{0, 0, 50, 100}, {175, 0, 50, 100}, {350, 0, 50, 100}}},
        FlexCase{
            "RowSpaceEvenlyAndFlexEnd",
            "flex-direction: row; justify-content: space-evenly; align-items: flex-end; width: 300px; height: 100px;",
            {"width: 50px; height: 20px", "width: 50px; height: 40px"},
            {{66.667f, 80, 50, 20}, {183.333f, 60, 50, 40}}},
        FlexCase{"AlignItemsCenterAndSelfOverride",
                 "flex-direction: row; align-items: center; width: 400px; height: 100px;",
                 {"width: 50px; height: 40px", "width: 50px; height: 40px; align-self: flex-start"},
                 {{0, 30, 50, 40}, {50, 0, 50, 40}}},
        FlexCase{"GrowSharesFreeSpace",
                 "flex-direction: row; width: 400px; height: 10px;",
                 {"width: 100px; flex-grow: 1", "width: 100px; flex-grow: 3"},
                 {{0, 0, 150, 10}, {150, 0, 250, 10}}},
        FlexCase{"BasisZeroGrow",
                 "flex-direction: row; width: 400px; height: 10px;",
                 {"flex: 1 1 100px", "flex: 1"},
                 {{0, 0, 250, 10}, {250, 0, 150, 10}}},
        FlexCase{"ShrinkByBasis",
                 "flex-direction: row; width: 300px; height: 10px;",
                 {"width: 200px", "width: 100px"},
                 {{0, 0, 200, 10}, {200, 0, 100, 10}}},
        FlexCase{"ShrinkOverflow",
                 "flex-direction: row; width: 300px; height: 10px;",
                 {"width: 300px", "width: 100px", "width: 200px; flex-shrink: 0"},
                 {{0, 0, 75, 10}, {75, 0, 25, 10}, {100, 0, 200, 10}}},
        FlexCase{"MaxWidthFreezesGrowth",
                 "flex-direction: row; width: 400px; height: 10px;",
                 {"flex-grow: 1; max-width: 100px", "flex-grow: 1"},
                 {{0, 0, 100, 10}, {100, 0, 300, 10}}},
        FlexCase{"MinWidthBeatsShrink",
                 "flex-direction: row; width: 200px; height: 10px;",
                 {"width: 200px; min-width: 150px", "width: 200px"},
                 {{0, 0, 150, 10}, {150, 0, 50, 10}}},
        FlexCase{"WrapStartsNewLines",
                 "flex-direction: row; flex-wrap: wrap; width: 250px; height: 200px;",
                 {"width: 100px; height: 50px", "width: 100px; height: 30px", "width: 100px; height: 40px"},
                 {{0, 0, 100, 50}, {100, 0, 100, 30}, {0, 50, 100, 40}}},
        FlexCase{"AbsoluteInPaddingBox",
                 "width: 400px; height: 300px; padding: 10px; border-width: 5px;",
                 {"position: absolute; left: 20px; top: 30px; width: 50px; height: 60px",
                  "position: absolute; right: 10px; bottom: 10px; width: 50px; height: 50px",
                  "position: absolute; left: 0; right: 0; top: 0; bottom: 0", "height: 20px"},
                 {{25, 35, 50, 60}, {335, 235, 50, 50}, {5, 5, 390, 290}, {15, 15, 370, 20}}},
        FlexCase{"Percentages",
                 "flex-direction: row; width: 400px; height: 200px; padding: 50px;",
                 {"width: 25%; height: 50%", "width: 50%; max-height: 10%"},
                 {{50, 50, 75, 50}, {125, 50, 150, 10}}},
        FlexCase{"MarginsAndPadding",
                 "width: 400px; height: 400px; padding: 20px;",
                 {"height: 50px; margin: 10px", "height: 50px; margin-left: 5%"},
                 {{30, 30, 340, 50}, {38, 90, 342, 50}}},
        FlexCase{"RowReverse",
                 "flex-direction: row-reverse; width: 400px; height: 10px;",
                 {"width: 100px", "width: 50px"},
                 {{300, 0, 100, 10}, {250, 0, 50, 10}}},
        FlexCase{"ColumnReverseJustifyEnd",
                 "flex-direction: column-reverse; justify-content: flex-end; width: 100px; height: 300px;",
                 {"height: 100px", "height: 50px"},
                 {{0, 50, 100, 100}, {0, 0, 100, 50}}},
        FlexCase{"RelativeOffsets",
                 "width: 100px; height: 100px;",
                 {"height: 10px; left: 7px; top: 3px", "height: 10px; right: 4px; bottom: 2px"},
                 {{7, 3, 100, 10}, {-4, 8, 100, 10}}},
        FlexCase{"ContentSizedContainer",
                 "",
                 {"width: 120px; height: 30px", "width: 80px; height: 20px; margin-top: 5px"},
                 {{0, 0, 120, 30}, {0, 35, 80, 20}},
                 {0, 0, 120, 55}},
        FlexCase{"DisplayNoneTakesNoRoom",
                 "width: 100px; height: 300px;",
                 {"height: 100px; display: none", "height: 50px"},
                 {{0, 0, 0, 0}, {0, 0, 100, 50}}}),
    [](const auto& info) { return info.param.name; });

TEST(UiLayout, LabelsWrapToTheirWidthAndGrowInHeight) {
    UiTest::Ui ui;
    Element* row = ui.Add("row", "flex-direction: row; width: 160px; align-items: flex-start");
    auto* label = ui.Add<Label>(*row, "text", "font-size: 20px; flex-shrink: 1");
    label->SetText("one two three four five six");
    ui.doc.Update();
    const auto oneLine = label->MeasureText();
    const auto wrapped = label->MeasureText(160);
    ASSERT_GT(oneLine.x, 160);
    EXPECT_FLOAT_EQ(label->LayoutRect().width, 160);
    EXPECT_FLOAT_EQ(label->LayoutRect().height, wrapped.y);
    EXPECT_GT(wrapped.y, oneLine.y * 1.5f);
    EXPECT_FLOAT_EQ(row->LayoutRect().height, wrapped.y);
}

TEST(UiLayout, RecomputesOnlyAfterChangesAndReportsGeometry) {
    UiTest::Ui ui;
    Element* box = ui.Add("box", "width: 100px; height: 50px");
    std::vector<Rect> seen;
    box->RegisterCallback(EventType::GeometryChanged, [&](UiEvent& e) { seen.push_back(e.newRect); });
    ui.doc.Update();
    ASSERT_EQ(seen.size(), 1u);
    ui.doc.Update();
    box->AddClass("unstyled");  // a change that moves nothing raises nothing
    ui.doc.Update();
    EXPECT_EQ(seen.size(), 1u);
    box->Style().SetWidth(Length::Px(70));
    ui.doc.Update();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.back().width, 70);
}

TEST(UiLayout, GeometryHandlersMayRestyleWithinTheSameUpdate) {
    UiTest::Ui ui;
    Element* box = ui.Add("box", "width: 100px; height: 50px");
    Element* follower = ui.Add("follower", "height: 10px");
    box->RegisterCallback(EventType::GeometryChanged,
                          [&](UiEvent& e) { follower->Style().SetWidth(Length::Px(e.newRect.width / 2)); });
    ui.doc.Update();
    EXPECT_FLOAT_EQ(follower->LayoutRect().width, 50);
}

TEST(UiLayout, TransformsMoveWorldBoundsNotLayout) {
    UiTest::Ui ui;
    Element* box = ui.Add("box", "position: absolute; left: 100px; top: 100px; width: 100px; height: 50px");
    Element* child = ui.Add(*box, "child", "width: 10px; height: 10px");
    box->Style().SetTranslate(Length::Px(20), Length::Px(0));
    box->Style().SetRotate(90);
    ui.doc.Update();
    EXPECT_FLOAT_EQ(box->LayoutRect().x, 100);
    // Turned about its centre (150, 125) and moved 20 right: 50 wide, 100 high, centred at (170, 125).
    EXPECT_NEAR(box->WorldBound().x, 145, 1e-3);
    EXPECT_NEAR(box->WorldBound().y, 75, 1e-3);
    EXPECT_NEAR(box->WorldBound().width, 50, 1e-3);
    EXPECT_NEAR(box->WorldBound().height, 100, 1e-3);
    // The child's top-left corner turns with its parent: (100,100) goes to (195, 75).
    EXPECT_NEAR(child->WorldBound().XMax(), 195, 1e-3);
    EXPECT_NEAR(child->WorldBound().y, 75, 1e-3);
}

// Panels placed absolutely with a size of their own, and boxes in the flow with a width and a
// height of their own, are laid out alone when something inside them changes; every rectangle
// and world bound must come out as a whole-document layout gives.
struct BoundaryScene {
    UiTest::Ui ui;
    std::vector<Element*> all;
    Label *inFixed, *inNested, *inSized, *inFlow, *inCell;
    int fixedGeometry = 0;

    BoundaryScene() {
        Element* fixed = Add(ui.doc.Root(), "fixed",
                             "position: absolute; left: 10px; top: 20px; width: 50%; height: 300px; "
                             "flex-direction: row; overflow: hidden; translate: 5px 0;");
        inFixed = Add<Label>(*fixed, "inFixed", "font-size: 20px");
        Add(*fixed, "after", "width: 30px; height: 10px");
        Element* nested = Add(*fixed, "nested", "position: absolute; right: 0; bottom: 0; width: 120px; height: 40px");
        inNested = Add<Label>(*nested, "inNested", "font-size: 16px");
        // Sized by its content: a change inside it moves it, so its parent lays out again.
        Element* sized = Add(ui.doc.Root(), "sized", "position: absolute; left: 600px; top: 0;");
        inSized = Add<Label>(*sized, "inSized", "font-size: 18px");
        Element* flow = Add(ui.doc.Root(), "flow", "flex-direction: row; height: 100px; margin-top: 500px;");
        inFlow = Add<Label>(*flow, "inFlow", "font-size: 18px");
        Add(*flow, "flowAfter", "width: 40px");
        // A balance in a row of the flow: its box is its own size wherever its siblings put it.
        Element* cell = Add(*flow, "cell", "width: 80px; height: 40px; flex-direction: row; align-items: center");
        Add(*cell, "cellIcon", "width: 20px; height: 20px");
        inCell = Add<Label>(*cell, "inCell", "flex-grow: 1; font-size: 18px");
        Add(*flow, "afterCell", "width: 15px; height: 15px");
        for (Label* l : {inFixed, inNested, inSized, inFlow, inCell}) l->SetText("start");
        inFixed->RegisterCallback(EventType::GeometryChanged, [this](UiEvent&) { ++fixedGeometry; });
        ui.doc.Update();
    }
    template <class T = Element>
    T* Add(Element& parent, const std::string& name, const std::string& css) {
        T* e = ui.Add<T>(parent, name, css);
        all.push_back(e);
        return e;
    }
};

TEST(UiLayout, ABoundaryLaidOutAloneMatchesAWholeLayout) {
    BoundaryScene partial, whole;
    // Texts (0 to 3 and 7: the label inside the fixed panel, the nested panel, the content-sized
    // panel, the flow, the cell in the flow) and inline styles: a box inside the fixed panel (4),
    // the nested panel's own place and its display (5, 6), the icon inside the cell (8).
    const std::vector<std::pair<int, const char*>> changes = {{0, "a much longer text"},
                                                              {1, "n"},
                                                              {0, "x"},
                                                              {2, "content sized grows"},
                                                              {3, "flow text"},
                                                              {1, "nested longer"},
                                                              {4, "width: 90px"},
                                                              {5, "right: 30px"},
                                                              {6, "display: none"},
                                                              {0, "while nested is hidden"},
                                                              {6, "display: flex"},
                                                              {4, "width: 10px; height: 60px"},
                                                              {7, "12.34K"},
                                                              {7, "a text far too long for its cell"},
                                                              {8, "width: 30px; height: 36px"},
                                                              {7, "1"}};
    for (const auto& [which, text] : changes) {
        for (BoundaryScene* s : {&partial, &whole}) {
            Label* labels[] = {s->inFixed, s->inNested, s->inSized, s->inFlow, s->inCell};
            Element* styled[] = {s->all[2], s->all[3], s->all[3], s->all[11]};
            std::string error;
            if (which < 4 || which == 7)
                labels[which == 7 ? 4 : which]->SetText(text);
            else
                ASSERT_TRUE(styled[which == 8 ? 3 : which - 4]->Style().SetText(text, error)) << error;
        }
        whole.ui.doc.MarkLayoutDirty();
        partial.ui.doc.Update();
        whole.ui.doc.Update();
        for (size_t i = 0; i < partial.all.size(); ++i) {
            const Rect& a = partial.all[i]->LayoutRect();
            const Rect& b = whole.all[i]->LayoutRect();
            const Rect& wa = partial.all[i]->WorldBound();
            const Rect& wb = whole.all[i]->WorldBound();
            SCOPED_TRACE(partial.all[i]->Name() + " after \"" + text + "\"");
            EXPECT_EQ(a.x, b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.width, b.width);
            EXPECT_EQ(a.height, b.height);
            EXPECT_EQ(wa.x, wb.x);
            EXPECT_EQ(wa.y, wb.y);
            EXPECT_EQ(wa.width, wb.width);
        }
    }
    // Only the content-sized panel's and the flow's texts (and the first layout) took the whole
    // document; every other change laid out the fixed panel, the nested one or the cell alone.
    EXPECT_EQ(partial.ui.doc.WholeLayouts(), 3u);
    EXPECT_EQ(partial.ui.doc.BoundaryLayouts(), 14u);
    // The label's own geometry events came as the whole layout raises them.
    EXPECT_EQ(partial.fixedGeometry, whole.fixedGeometry);
    EXPECT_GT(partial.fixedGeometry, 1);
}

// A new text that measures as the old one did at every width the layout asked of it moves no
// box: the layout is skipped, and only the text's picture is drawn again. Each case starts from
// a laid-out label in a fixed panel (a boundary) or in the document's flow, changes its text
// (and maybe its style) and must come out as a whole layout of the same change.
struct SameSizeCase {
    const char* name;
    bool inPanel;
    const char* labelStyle;
    const char* before;
    const char* after;
    const char* styleAfter;  // set together with the text, before the update; may be empty
    bool laysOut;
    const char* between = nullptr;  // a text set just before the last one, in the same frame
};

class UiTextChange : public testing::TestWithParam<SameSizeCase> {};

TEST_P(UiTextChange, SkipsTheLayoutOnlyWhenNoBoxCanMove) {
    const SameSizeCase& c = GetParam();
    struct Scene {
        UiTest::Ui ui;
        Element* panel;
        Label* label;
        Element* after;
        explicit Scene(const SameSizeCase& c) {
            panel = c.inPanel
                        ? ui.Add("panel", "position: absolute; left: 10px; top: 20px; width: 100px; height: 300px")
                        : ui.Add("row", "flex-direction: row; width: 100px; align-items: flex-start");
            label = ui.Add<Label>(*panel, "label", c.labelStyle);
            after = ui.Add(*panel, "after", "width: 10px; height: 10px");
            label->SetText(c.before);
            ui.doc.Update();
            ui.doc.Draw();
        }
        void Change(const SameSizeCase& c) {
            std::string error;
            if (*c.styleAfter) {
                ASSERT_TRUE(label->Style().SetText(c.styleAfter, error)) << error;
            }
            if (c.between) label->SetText(c.between);
            label->SetText(c.after);
        }
    } partial(c), whole(c);
    const uint64_t layouts = partial.ui.doc.WholeLayouts() + partial.ui.doc.BoundaryLayouts();
    const uint64_t drawn = partial.ui.doc.DrawVersion();
    partial.Change(c);
    whole.Change(c);
    whole.ui.doc.MarkLayoutDirty();
    partial.ui.doc.Update();
    whole.ui.doc.Update();
    partial.ui.doc.Draw();
    EXPECT_EQ(partial.ui.doc.WholeLayouts() + partial.ui.doc.BoundaryLayouts() > layouts, c.laysOut);
    EXPECT_GT(partial.ui.doc.DrawVersion(), drawn) << "the new text is drawn";
    for (auto [a, b] : {std::pair<Element*, Element*>{partial.label, whole.label},
                        {partial.after, whole.after},
                        {partial.panel, whole.panel}}) {
        SCOPED_TRACE(a->Name());
        EXPECT_EQ(a->LayoutRect().x, b->LayoutRect().x);
        EXPECT_EQ(a->LayoutRect().y, b->LayoutRect().y);
        EXPECT_EQ(a->LayoutRect().width, b->LayoutRect().width);
        EXPECT_EQ(a->LayoutRect().height, b->LayoutRect().height);
        EXPECT_EQ(a->WorldBound().x, b->WorldBound().x);
        EXPECT_EQ(a->WorldBound().y, b->WorldBound().y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SameSize, UiTextChange,
    testing::Values(
        // Digits of one width: the counter's usual change.
        SameSizeCase{"DigitsInPanel", true, "font-size: 20px", "1,234", "1,243", "", false},
        SameSizeCase{"DigitsInFlow", false, "font-size: 20px; white-space: nowrap", "1,234", "1,243", "", false},
        SameSizeCase{"LongerInPanel", true, "font-size: 20px", "1,234", "12,345", "", true},
        SameSizeCase{"LongerInFlow", false, "font-size: 20px; white-space: nowrap", "1,234", "12,345", "", true},
        // As wide on one line (the row's first measure), but broken at other places when shrunk
        // to the row's width; in the panel only the wrapped size is asked.
        SameSizeCase{"WrapsElsewhereInFlow", false, "font-size: 20px; flex-shrink: 1", "aaaa bb aaaa bb",
                     "aaaa aaaa bb bb", "", true},
        SameSizeCase{"WrapsElsewhereInPanel", true, "font-size: 20px", "aaaa bb aaaa bb", "aaaa aaaa bb bb", "", true},
        SameSizeCase{"WrapsAlikeInFlow", false, "font-size: 20px; flex-shrink: 1", "aaaa bb aaaa bb", "bb aaaa aaaa bb",
                     "", false},
        // Emptied and filled again before the update: only the last text is measured.
        SameSizeCase{"RefilledInPanel", true, "font-size: 20px", "1,234", "1,243", "", false, ""},
        SameSizeCase{"RefilledLongerInFlow", false, "font-size: 20px; white-space: nowrap", "1,234", "12,345", "", true,
                     ""},
        // The font changes in the same update: the old measures say nothing of the new one.
        SameSizeCase{"RestyledToo", true, "font-size: 20px", "1,234", "1,243", "font-size: 30px", true}),
    [](const auto& info) { return info.param.name; });

TEST(UiLayout, AQueuedBoundaryRemovedBeforeTheUpdateIsForgotten) {
    UiTest::Ui ui;
    Element* panel = ui.Add("panel", "position: absolute; left: 0; top: 0; width: 200px; height: 200px");
    auto* label = ui.Add<Label>(*panel, "text", "font-size: 20px");
    ui.doc.Update();
    label->SetText("changed");
    std::unique_ptr<Element> gone = ui.doc.Root().Remove(panel);
    gone.reset();
    ui.doc.Update();  // must not touch the freed panel
    Element* other = ui.Add("other", "width: 10px; height: 10px");
    ui.doc.Update();
    EXPECT_FLOAT_EQ(other->LayoutRect().width, 10);
}

}  // namespace
