/*
 * Turns XML layouts into element trees and checks the types, attributes, styles and nested
 * includes that result, as well as the errors for bad input. The LayoutFiles fixture registers the
 * custom Gauge element and offers Parse, which takes the XML as a string but fetches includes and
 * style sheets through the UI context. Tests of good layouts instantiate them into the document's
 * root and look elements up by type and name. The parameterised suite feeds faulty XML to the same
 * Parse and inspects the UiLoadError it throws.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/ElementFactory.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiLoadError.h"
#include "UiTestSupport.h"

using namespace Engine::UI;

namespace {

// A custom element with a typed attribute, as game widgets declare them.
class Gauge : public Element {
public:
    std::string_view TypeName() const override { return "Gauge"; }
    float progress = 0;
    bool SetAttribute(std::string_view a, std::string_view v) override {
        // The comma expression stores the number and then returns true to report the attribute as
        // taken. Other names go on to Element, which is how name and class keep working on a
        // Gauge.
        if (a == "progress") return progress = ParseFloat(v), true;
        return Element::SetAttribute(a, v);
    }
};

struct LayoutFiles : testing::Test {
    UiTest::Ui ui;
    // The factory must know the tag before a layout using it is parsed. A new fixture is built for
    // each test, so the registration is repeated each time.
    LayoutFiles() { ElementFactory::Register<Gauge>("Gauge"); }
    std::shared_ptr<const LayoutAsset> Parse(const std::string& xml) {
        // The text is reported under the name Test.xml, which the error tests expect to find again
        // in File().
        return LayoutAsset::Parse(
            xml, "Test.xml", [&](const std::string& p) { return ui.context.LoadLayout(p); },
            [&](const std::string& p) { return ui.context.LoadStyleSheet(p); });
    }
};

TEST_F(LayoutFiles, BuildsTypedElementsWithTheirAttributes) {
    Element* screen = ui.context.LoadLayout("Screen.xml")->InstantiateInto(ui.doc.Root());
    // Renames the instance itself, so the lookup from the root finds it under the new name.
    screen->SetName("StoreMenu");
    ui.doc.Update();
    EXPECT_EQ(ui.doc.Root().Q("StoreMenu"), screen);
    ASSERT_NE(screen->Q<Button>("close_button"), nullptr);
    EXPECT_EQ(screen->Q<Button>("close_button")->Text(), "X");
    EXPECT_EQ(screen->Q<Label>("close_button"), nullptr);   // a name of another type
    EXPECT_EQ(screen->Q<Label>("title")->Text(), "Store");  // text content
    EXPECT_EQ(screen->Q("root")->GetPickingMode(), PickingMode::Ignore);
    EXPECT_FLOAT_EQ(screen->Q<ProgressBar>("progress_bar")->FillFraction(), 0.4f);
    EXPECT_EQ(screen->Q<ProgressBar>()->Title(), "Lv4");  // the first of its type
    EXPECT_TRUE(screen->Q<Toggle>("music_toggle")->Value());
    EXPECT_EQ(screen->Q<SliderInt>("time_scale_slider")->Value(), 1);
    EXPECT_FALSE(screen->Q<Image>("icon")->EnabledSelf());
    EXPECT_EQ(screen->Q<Image>("icon")->GetScaleMode(), ScaleMode::ScaleAndCrop);
    // Children of a scroll view go to its content.
    auto* list = screen->Q<ScrollView>("items_container");
    EXPECT_EQ(list->ContentContainer()->ChildCount(), 2u);
    EXPECT_EQ(screen->Q<Label>("row_2")->Parent(), list->ContentContainer());
    // The layout's sheet applies to its instance.
    EXPECT_EQ(screen->Q<Label>("title")->Resolved().color,
              Engine::Core::Color(0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f));
}

TEST_F(LayoutFiles, IncludesAndTemplatesInstantiateAnyNumberOfTimes) {
    Element* screen = ui.context.LoadLayout("Screen.xml")->InstantiateInto(ui.doc.Root());
    Element* gold = screen->Q("gold_label");
    Element* gem = screen->Q("gem_label");
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(gem, nullptr);
    // Queries are scoped: each include has its own "text".
    EXPECT_NE(gold->Q<Label>("text"), gem->Q<Label>("text"));
    // The include's instance carries the name gold_label, and the label lies two levels below it.
    EXPECT_EQ(gold->Q<Label>("text")->Parent()->Parent(), gold);
    EXPECT_EQ(screen->QueryAll<Button>("add_button").size(), 2u);
    // With an empty name the lookup is left to the second argument alone.
    EXPECT_EQ(screen->QueryAll({}, "resource").size(), 2u);
    ui.doc.Update();
    EXPECT_FLOAT_EQ(gold->Q<Label>("text")->Resolved().fontSize, 30);

    auto label = ui.context.LoadLayout("Widgets/ResourceLabel.xml");
    Element* bar = screen->Q("top_bar");
    // One loaded asset serves all three instances; each gets its own name, so they can be told
    // apart in the same parent.
    for (int i = 0; i < 3; ++i) label->InstantiateInto(*bar)->SetName("extra_" + std::to_string(i));
    // Two children from the layout itself and the three added here.
    EXPECT_EQ(bar->ChildCount(), 5u);
    EXPECT_NE(bar->Q("extra_2")->Q("add_button"), nullptr);
    // Compares addresses: the context hands out the same asset again instead of parsing the file a
    // second time.
    EXPECT_EQ(label.get(), ui.context.LoadLayout("Widgets/ResourceLabel.xml").get());  // loaded once
}

TEST_F(LayoutFiles, CustomElementsTakeTypedAttributes) {
    auto layout = Parse("<Layout><Gauge name=\"radial_counter\" class=\"radial-counter\" progress=\"25.5\"/></Layout>");
    Element* c = layout->InstantiateInto(ui.doc.Root());
    // The lookup starts at the instance, and the Gauge is found beneath it.
    auto* g = c->Q<Gauge>("radial_counter");
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->progress, 25.5f);
    EXPECT_TRUE(g->HasClass("radial-counter"));
}

struct LayoutErrorCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only
    // characters that GoogleTest accepts there.
    const char* name;
    const char* xml;
    int line;
    // A fragment that the message must contain, not the whole message.
    const char* says;
};

// Built on the fixture for Parse and for the registered Gauge, which the BadTypedCustomAttribute
// case needs.
class UiLayoutErrors : public LayoutFiles, public testing::WithParamInterface<LayoutErrorCase> {};

TEST_P(UiLayoutErrors, NameFileAndLine) {
    const auto& c = GetParam();
    try {
        Parse(c.xml);
        // Reached only if the faulty text parses. FAIL records the failure and returns; it throws
        // nothing that the catch below would see.
        FAIL() << "parsed";
    } catch (const UiLoadError& e) {
        EXPECT_EQ(e.File(), "Test.xml");
        EXPECT_EQ(e.Line(), c.line) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UiLayoutErrors,
    testing::Values(
        LayoutErrorCase{"MalformedXml", "<Layout>\n<Label>\n</Layout>", 3, "mismatch"},
        LayoutErrorCase{"WrongRoot", "<Screen/>", 1, "must be Layout"},
        LayoutErrorCase{"UnknownType", "<Layout>\n  <Lable name=\"x\"/>\n</Layout>", 2, "unknown element type 'Lable'"},
        LayoutErrorCase{"UnknownAttribute", "<Layout>\n\n<Label txt=\"x\"/></Layout>", 3, "unknown attribute 'txt'"},
        LayoutErrorCase{"BadNumber", "<Layout><ProgressBar value=\"lots\"/></Layout>", 1, "expected a number"},
        LayoutErrorCase{"BadTypedCustomAttribute", "<Layout>\n<Gauge progress=\"1x\"/></Layout>", 2, "progress"},
        LayoutErrorCase{"BadInlineStyle", "<Layout><VisualElement style=\"width: wide\"/></Layout>", 1, "length"},
        LayoutErrorCase{"BadPickingMode", "<Layout><VisualElement picking-mode=\"never\"/></Layout>", 1, "ignore"},
        LayoutErrorCase{"MissingInclude", "<Layout>\n<Include src=\"Nope.xml\"/></Layout>", 2, "cannot read"},
        LayoutErrorCase{"IncludeCycle", "<Layout><Include src=\"Cycle.xml\"/></Layout>", 1, "includes itself"},
        LayoutErrorCase{"BrokenSheet", "<Layout><Style src=\"Missing.uss\"/></Layout>", 1, "cannot read"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
