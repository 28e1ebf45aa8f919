/*
 * Checks how style sheet text becomes resolved styles and layout: the cascade, pseudo-classes,
 * restyling, custom properties, shorthands and the positions reported for faulty sheets. The
 * document tests build a fresh UiTest::Ui, add a sheet or inline styles and then elements, and
 * call doc.Update() before they read Resolved() or LayoutRect(), because a change shows only after
 * that pass. Cascade rules and sheet faults are tables of rows fed to parameterised tests. The
 * fault rows need no document, since StyleSheet::Parse throws on its own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/UI/Element.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiLoadError.h"
#include "UiTestSupport.h"

using namespace Engine::UI;
using Engine::Core::Color;

namespace {

TEST(UiStyle, InlineValuesOverrideSheetsAndClearingFallsBack) {
    UiTest::Ui ui;
    ui.Sheet("#box { width: 100px; opacity: 0.5; } .wide { width: 300px; }");
    Element* box = ui.Add("box");
    box->AddClass("wide");
    ui.doc.Update();
    // #box is more specific than .wide, wherever the rules stand.
    EXPECT_FLOAT_EQ(box->LayoutRect().width, 100);
    // An inline value beats even the id rule, so 40 replaces 100.
    box->Style().SetWidth(Length::Px(40));
    ui.doc.Update();
    EXPECT_FLOAT_EQ(box->LayoutRect().width, 40);
    // Clearing must bring back the sheet's 100 rather than an unset width. The opacity checked
    // below comes from the same rule and has to survive the inline change.
    box->Style().Clear(PropertyId::Width);
    ui.doc.Update();
    EXPECT_FLOAT_EQ(box->LayoutRect().width, 100);
    EXPECT_FLOAT_EQ(box->Resolved().opacity, 0.5f);
}

// One sheet and the colour it must give. The name becomes part of the test's name, so it has to be
// unique among the rows and hold only letters, digits and underscores.
struct CascadeCase {
    const char* name;
    const char* css;
    const char* expectedColor;  // resolved colour of the element #target.b inside .a
};

class UiCascade : public testing::TestWithParam<CascadeCase> {};

// Each sheet is matched against the same small tree, a Label #target.b directly inside an element
// #outer.a. Rows whose selector does not match expect black, the colour a label has when nothing
// sets one.
TEST_P(UiCascade, ResolvesAsCss) {
    UiTest::Ui ui;
    ui.Sheet(GetParam().css);
    Element* outer = ui.Add("outer");
    outer->AddClass("a");
    auto* target = ui.Add<Label>(*outer, "target");
    target->AddClass("b");
    ui.doc.Update();
    Color expected;
    // The expected colour is parsed from text as well, so a row can use a name or a hex value. The
    // assertion stops the test on a typo in the table, which would otherwise leave a default
    // colour to compare with.
    ASSERT_TRUE(StyleProperty::ParseColor(GetParam().expectedColor, expected));
    EXPECT_EQ(target->Resolved().color, expected);
}

// Where two rules compete, the loser mostly stands last, so that order alone would give the wrong
// answer. In DescendantAddsSpecificity, .a .b counts two classes against one and red wins over the
// later blue. In ColourInherits the rule matches only the outer element, and the label takes the
// colour from its parent.
INSTANTIATE_TEST_SUITE_P(
    Rules, UiCascade,
    testing::Values(CascadeCase{"LaterRuleWinsAtEqualSpecificity", ".b { color: red; } .b { color: blue; }", "blue"},
                    CascadeCase{"ClassBeatsType", ".b { color: red; } Label { color: blue; }", "red"},
                    CascadeCase{"IdBeatsTwoClasses", "#target { color: red; } .a .b { color: blue; }", "red"},
                    CascadeCase{"DescendantAddsSpecificity", ".a .b { color: red; } .b { color: blue; }", "red"},
                    CascadeCase{"ChildCombinator", ".a > .b { color: red; }", "red"},
                    CascadeCase{"ChildCombinatorNeedsDirectParent", "#nobody > .b { color: red; }", "black"},
                    CascadeCase{"ColourInherits", ".a { color: #00FF00; }", "#00FF00"},
                    CascadeCase{"SelectorList", "#x, .b { color: blue; }", "blue"},
                    CascadeCase{"UniversalIsWeakest", "* { color: red; } Label { color: blue; }", "blue"},
                    CascadeCase{"NonMatchingDescendant", ".zzz .b { color: red; }", "black"}),
    [](const auto& info) { return info.param.name; });

TEST(UiStyle, PseudoClassesFollowHoverPressAndEnabledState) {
    UiTest::Ui ui;
    ui.Sheet(
        "#b { width: 100px; height: 100px; background-color: white; } #b:hover { background-color: red; }"
        " #b:active { background-color: blue; } #b:disabled { background-color: grey; }"
        " #b:hover .icon { color: red; }");
    Element* b = ui.Add("b");
    auto* icon = ui.Add<Label>(*b, "icon");
    icon->AddClass("icon");
    // The icon sits inside b, so it is left out of picking and b itself is what the pointer hits.
    icon->SetPickingMode(PickingMode::Ignore);
    // Updates before reading, so each check sees the pointer events sent just before it. The icon
    // checks rely on the update made by the bg() call above them.
    auto bg = [&] {
        ui.doc.Update();
        return b->Resolved().backgroundColor;
    };
    EXPECT_EQ(bg(), Color::White());
    ui.doc.PointerMove({50, 50});
    EXPECT_EQ(bg(), Color(1, 0, 0));
    EXPECT_EQ(icon->Resolved().color, Color(1, 0, 0));  // an ancestor's state reaches descendants
    // The pointer is now both over b and pressed. :hover and :active are equally specific, so the
    // later rule, blue, wins.
    ui.doc.PointerDown({50, 50});
    EXPECT_EQ(bg(), Color(0, 0, 1));
    ui.doc.PointerUp({50, 50});
    // White needs both states to end: the release ends :active, and the move to a point outside
    // the 100 px box ends :hover.
    ui.doc.PointerMove({500, 500});
    EXPECT_EQ(bg(), Color::White());
    EXPECT_EQ(icon->Resolved().color, Color::Black());
    b->SetEnabled(false);
    EXPECT_EQ(bg(), Color(0.5f, 0.5f, 0.5f));
}

// A restyle walks only down to what changed; whatever is marked, deep in a clean tree or by an
// element's own restyle while the walk is under way (before or after it in the walk), is
// restyled within the same update.
TEST(UiStyle, EveryMarkedElementIsRestyledWhereverTheMarkComesFrom) {
    // Changes another element from inside its own style resolution, that is, while the update is
    // still walking the tree. The target is dropped after one use, so a later restyle of the
    // marker marks nothing until a test sets it again.
    struct Marker : Element {
        Element* target = nullptr;
        void OnStyleResolved() override {
            if (target) target->AddClass("marked");
            target = nullptr;
        }
    };
    UiTest::Ui ui;
    ui.Sheet(".marked { color: red; } .deep { color: blue; }");
    // The order of creation matters: a, marker and b become siblings in that order, which puts
    // "earlier" before the marker in the walk and "later" after it. Each label sits below an
    // intermediate element that is itself never changed.
    Element* a = ui.Add("a");
    Element* earlier = ui.Add<Label>(*ui.Add(*a, "a1"), "earlier");
    auto* marker = ui.Add<Marker>("marker");
    Element* b = ui.Add("b");
    Element* later = ui.Add<Label>(*ui.Add(*b, "b1"), "later");
    Element* deep = ui.Add<Label>(*ui.Add(*ui.Add(*b, "b2"), "b3"), "deep");
    ui.doc.Update();
    for (Element* e : {earlier, later, deep}) ASSERT_EQ(e->Resolved().color, Color::Black());

    // Only the innermost label changes here, under b, b2 and b3, which are all clean. The walk has
    // to find its way through them to reach it.
    deep->AddClass("deep");
    ui.doc.Update();
    EXPECT_EQ(deep->Resolved().color, Color(0, 0, 1));

    // The marker's restyle marks an element the walk has passed and one it has still to reach.
    std::string error;
    for (Element* target : {earlier, later}) {
        marker->target = target;
        // The width differs between the two rounds, 11 px and then 12 px, so the marker's inline
        // style really changes each time and its restyle runs again.
        ASSERT_TRUE(marker->Style().SetText(target == earlier ? "width: 11px" : "width: 12px", error)) << error;
        ui.doc.Update();
        EXPECT_EQ(target->Resolved().color, Color(1, 0, 0)) << target->Name();
    }
    EXPECT_EQ(deep->Resolved().color, Color(0, 0, 1));
}

TEST(UiStyle, CustomPropertiesInheritAndAreReadable) {
    UiTest::Ui ui;
    // The inner element redefines --thickness but not --track-color, so one value is its own and
    // the other is inherited.
    ui.Sheet(".ring { --track-color: #FF000080; --thickness: 10px; } #inner { --thickness: 4px; }");
    Element* outer = ui.Add("outer");
    outer->AddClass("ring");
    Element* inner = ui.Add(*outer, "inner");
    ui.doc.Update();
    Color c;
    ASSERT_TRUE(inner->TryGetCustomColor("--track-color", c));
    // The last two hex digits are the alpha: 0x80 is 128 of 255, about 0.502.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    float thickness = 0;
    ASSERT_TRUE(inner->TryGetCustomFloat("--thickness", thickness));
    EXPECT_FLOAT_EQ(thickness, 4);
    EXPECT_FALSE(outer->TryGetCustomColor("--missing", c));
}

TEST(UiStyle, ShorthandsExpandInCssOrder) {
    UiTest::Ui ui;
    // Three margin values stand for top, both sides and bottom, so left repeats right's 2 px. Two
    // padding values stand for top and bottom, then the sides. A lone flex number sets the grow
    // factor and a basis of 0 px.
    Element* e = ui.Add("e", "margin: 1px 2px 3px; padding: 5px 6px; border-width: 7px; border-radius: 50%; flex: 2");
    ui.doc.Update();
    const ComputedStyle& s = e->Resolved();
    EXPECT_EQ(s.margin[Top], Length::Px(1));
    EXPECT_EQ(s.margin[Right], Length::Px(2));
    EXPECT_EQ(s.margin[Bottom], Length::Px(3));
    EXPECT_EQ(s.margin[Left], Length::Px(2));
    EXPECT_EQ(s.padding[Top], Length::Px(5));
    EXPECT_EQ(s.padding[Left], Length::Px(6));
    EXPECT_FLOAT_EQ(s.borderWidth[Bottom], 7);
    EXPECT_EQ(s.borderRadius[BottomLeft], Length::Percent(50));
    EXPECT_FLOAT_EQ(s.flexGrow, 2);
    EXPECT_EQ(s.flexBasis, Length::Px(0));
}

// A faulty sheet with the place and a fragment of the message it must report. Lines and columns
// count from 1. A bad declaration is reported at its property name, and a missing brace just past
// the end: ".a { color: red;" has 16 characters, so column 17.
struct SheetErrorCase {
    const char* name;
    const char* css;
    int line, column;
    const char* says;
};

class UiStyleSheetErrors : public testing::TestWithParam<SheetErrorCase> {};

TEST_P(UiStyleSheetErrors, NameFileLineAndColumn) {
    const auto& c = GetParam();
    try {
        StyleSheet::Parse(c.css, "Broken.uss");
        // Reached only if parsing did not throw; it ends the test as failed.
        FAIL() << "parsed";
    } catch (const UiLoadError& e) {
        EXPECT_EQ(e.File(), "Broken.uss");
        EXPECT_EQ(e.Line(), c.line) << e.what();
        EXPECT_EQ(e.Column(), c.column) << e.what();
        EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, UiStyleSheetErrors,
                         testing::Values(SheetErrorCase{"UnknownProperty", ".a {\n  colour: red;\n}", 2, 3,
                                                        "unknown style property"},
                                         SheetErrorCase{"BadColour", ".a { color: #12; }", 1, 6, "colour"},
                                         SheetErrorCase{"BadLength", ".a {\n width: 10qq; }", 2, 2, "length"},
                                         SheetErrorCase{"MissingBrace", ".a { color: red;", 1, 17, "'}'"},
                                         SheetErrorCase{"UnterminatedComment", "/* open\n.a {}", 1, 1, "comment"},
                                         SheetErrorCase{"UnknownPseudoClass", "\n\n.a:focus { }", 3, 3, "pseudo-class"},
                                         SheetErrorCase{"DanglingCombinator", ".a > { }", 1, 6, "selector"},
                                         SheetErrorCase{"AtRule", "@import \"x.uss\";", 1, 1, "at-rules"},
                                         SheetErrorCase{"StrayClose", "}", 1, 1, "unexpected"}),
                         [](const auto& info) { return info.param.name; });

TEST(UiStyle, ShippedBaseSheetLoads) {
    UiTest::Ui ui;
    const auto sheet = StyleSheet::Load(std::string(ACADEMY_SOURCE_DATA) + "/UI/Main.uss", "Main.uss");
    // A lower bound instead of an exact count lets the shipped sheet change freely, yet still
    // catches one that loads almost empty.
    EXPECT_GT(sheet->Rules().size(), 20u);
}

}  // namespace
