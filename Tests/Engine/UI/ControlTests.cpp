/*
 * Drives progress bars, sliders, toggles and scroll views inside a test document, and checks how a
 * panel's scale follows from the screen size. The control tests add an element with inline styles,
 * set its state or send pointer input, then compare its value with what its change event reported.
 * Positions and sizes come from layout, so ui.doc.Update() runs before they are read, and again
 * after the content changes. The range and scale rules are table-driven, with each row giving the
 * inputs and the expected result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "UiTestSupport.h"

using namespace Engine::UI;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The fraction is the filled share expected for the value, from 0 to 1; the name labels the
// generated test.
struct BarCase {
    const char* name;
    float low, high, value, fraction;
};

class UiProgressBar : public testing::TestWithParam<BarCase> {};

TEST_P(UiProgressBar, DrawsTheValueClampedToItsRange) {
    const auto& c = GetParam();
    UiTest::Ui ui;
    auto* bar = ui.Add<ProgressBar>("bar", "width: 200px; height: 20px");
    bar->SetLowValue(c.low);
    bar->SetHighValue(c.high);
    bar->SetValue(c.value);
    ui.doc.Update();
    EXPECT_FLOAT_EQ(bar->FillFraction(), c.fraction);
    EXPECT_NEAR(bar->Fill()->LayoutRect().width, 200 * c.fraction, 1e-3);
    // NaN is unequal even to itself, so the stored value can't be compared in that case and only
    // the empty fill is checked.
    if (!std::isnan(c.value)) {
        EXPECT_FLOAT_EQ(bar->Value(), c.value);  // kept as given
    }
}

// OffsetRange tells the share from the plain value: (15 - 10) / (20 - 10) is 0.5. EmptyRange would
// divide 0 by 0, and must come out as 0 and not as NaN.
INSTANTIATE_TEST_SUITE_P(Values, UiProgressBar,
                         testing::Values(BarCase{"Half", 0, 100, 50, 0.5f}, BarCase{"AboveHigh", 0, 100, 150, 1},
                                         BarCase{"BelowLow", 0, 100, -5, 0}, BarCase{"NaN", 0, 100, NaN, 0},
                                         BarCase{"OffsetRange", 10, 20, 15, 0.5f}, BarCase{"EmptyRange", 5, 5, 5, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(UiProgressBar, TitleIsALabelInside) {
    UiTest::Ui ui;
    auto* bar = ui.Add<ProgressBar>("bar");
    bar->SetTitle("55%");
    EXPECT_EQ(bar->Q<Label>({}, "progress-bar__title")->Text(), "55%");
}

TEST(UiSlider, SetValueWithoutNotifyStaysQuietAndValuesClamp) {
    UiTest::Ui ui;
    auto* slider = ui.Add<Slider>("s", "width: 200px; height: 20px");
    slider->SetLowValue(0);
    slider->SetHighValue(10);
    std::vector<float> changes;
    slider->ValueChanged().Subscribe([&](float v) { changes.push_back(v); });
    slider->SetValueWithoutNotify(3);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_TRUE(changes.empty());
    // The quiet call above already stored 3, so this one finds nothing to change.
    slider->SetValue(3);  // no change, no event
    slider->SetValue(42);
    // The event carries the clamped 10, not the 42 that was asked for.
    EXPECT_EQ(changes, std::vector<float>{10});
    // A tap at three quarters of its width.
    ui.doc.Tap({150, 10});
    // 150 of 200 px is 0.75 of the range from 0 to 10. The tap as a whole adds just one event.
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST(UiSlider, IntSliderDragsToWholeNumbers) {
    UiTest::Ui ui;
    auto* slider = ui.Add<SliderInt>("s", "width: 100px; height: 20px");
    slider->SetHighValue(4);
    std::vector<int> changes;
    slider->ValueChanged().Subscribe([&](int v) { changes.push_back(v); });
    // 10 of 100 px is 0.4 on a scale of 0 to 4, which rounds to the 0 already held, so pressing
    // reports nothing. 60 px gives 2.4 and so 2, and 400 px is held at the upper end, 4.
    ui.doc.PointerDown({10, 10});
    ui.doc.PointerMove({60, 10});
    ui.doc.PointerMove({400, 10});  // held: moves outside still drag
    ui.doc.PointerUp({400, 10});
    EXPECT_EQ(changes, (std::vector<int>{2, 4}));
    EXPECT_EQ(slider->TypeName(), "SliderInt");
}

TEST(UiToggle, ClicksFlipAndReport) {
    UiTest::Ui ui;
    auto* t = ui.Add<Toggle>("t", "width: 100px; height: 40px");
    std::vector<bool> seen;
    t->ValueChanged().Subscribe([&](bool v) { seen.push_back(v); });
    ui.doc.Tap({10, 10});
    EXPECT_TRUE(t->Value());
    EXPECT_TRUE(t->HasClass("toggle__checked"));
    // The quiet setter still has to update the class that styles the control; it only leaves out
    // the event, so the tap's is the one seen.
    t->SetValueWithoutNotify(false);
    EXPECT_FALSE(t->HasClass("toggle__checked"));
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(UiScrollView, ValueClampsToContentAndScrollToShowsElements) {
    UiTest::Ui ui;
    auto* view = ui.Add<ScrollView>("list", "position: absolute; top: 50px; width: 300px; height: 300px");
    std::vector<Element*> rows;
    for (int i = 0; i < 10; ++i) rows.push_back(ui.Add(*view, "row" + std::to_string(i), "height: 100px"));
    std::vector<float> changes;
    view->VerticalValueChanged().Subscribe([&](float v) { changes.push_back(v); });
    ui.doc.Update();
    EXPECT_EQ(rows[0]->Parent(), view->ContentContainer());
    // Ten rows of 100 px in a view of 300 px leave 1000 - 300 to scroll.
    EXPECT_FLOAT_EQ(view->MaxVerticalValue(), 700);
    view->SetVerticalValue(1000);
    EXPECT_FLOAT_EQ(view->VerticalValue(), 700);
    // At 700 the view shows 700 to 1000, and row 5 spans 500 to 600 above that, so the offset goes
    // back to the row's top.
    view->ScrollTo(rows[5]);  // already in view at 700: the least scroll shows its top
    EXPECT_FLOAT_EQ(view->VerticalValue(), 500);
    view->ScrollTo(rows[1]);
    EXPECT_FLOAT_EQ(view->VerticalValue(), 100);
    // At 100 the view ends at 400, short of this row's bottom, so the new offset is 700 - 300.
    view->ScrollTo(rows[6]);  // below: its bottom (700) at the view's bottom
    EXPECT_FLOAT_EQ(view->VerticalValue(), 400);
    EXPECT_EQ(changes, (std::vector<float>{700, 500, 100, 400}));
    ui.doc.Update();
    // The view's own top at 50, plus the row's place in the content, minus the scrolled distance.
    EXPECT_FLOAT_EQ(rows[6]->WorldBound().y, 50 + 600 - 400);
    // Fewer rows: the value follows the shorter content.
    for (int i = 9; i >= 3; --i) view->ContentContainer()->Remove(rows[i]);
    // Three rows are left, exactly as tall as the view. Nothing remains to scroll, and this update
    // pulls the old offset of 400 back to 0.
    ui.doc.Update();
    EXPECT_FLOAT_EQ(view->VerticalValue(), 0);
}

// rx and ry are the reference size, pw and ph the size handed to Scale.
struct ScaleCase {
    const char* name;
    float rx, ry, pw, ph;
    ScreenMatchMode mode;
    float match, scale;
};

class UiPanelScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(UiPanelScale, FollowsTheMatchMode) {
    const auto& c = GetParam();
    PanelSettings s;
    s.referenceWidth = c.rx;
    s.referenceHeight = c.ry;
    s.matchMode = c.mode;
    s.match = c.match;
    EXPECT_FLOAT_EQ(s.Scale(c.pw, c.ph), c.scale);
}

// In the 2000 by 1000 cases the width ratio is 2 and the height ratio 1. Match blends them
// linearly, so 0.5 gives 1.5 where a geometric blend would give about 1.41, and a match of 3
// counts as 1. Expand takes the larger ratio and Shrink the smaller. In the Phone case both ratios
// are 0.5, so match makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Modes, UiPanelScale,
    testing::Values(ScaleCase{"Width", 1000, 1000, 2000, 1000, ScreenMatchMode::MatchWidthOrHeight, 0, 2},
                    ScaleCase{"Height", 1000, 1000, 2000, 1000, ScreenMatchMode::MatchWidthOrHeight, 1, 1},
                    ScaleCase{"HalfWayIsLinear", 1000, 1000, 2000, 1000, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
                              1.5f},
                    ScaleCase{"MatchClamps", 1000, 1000, 2000, 1000, ScreenMatchMode::MatchWidthOrHeight, 3, 1},
                    ScaleCase{"Expand", 1000, 1000, 2000, 1000, ScreenMatchMode::Expand, 0, 2},
                    ScaleCase{"Shrink", 1000, 1000, 2000, 1000, ScreenMatchMode::Shrink, 0, 1},
                    ScaleCase{"Phone", 1080, 1920, 540, 960, ScreenMatchMode::MatchWidthOrHeight, 0.3f, 0.5f}),
    [](const auto& info) { return info.param.name; });

TEST(UiPanelScale, UnknownModeIsRefusedAndPanelSizeFollowsTheScale) {
    PanelSettings s;
    // A number cast to the enum without being one of its modes must throw instead of quietly
    // falling back to some scale.
    s.matchMode = static_cast<ScreenMatchMode>(7);
    EXPECT_THROW(s.Scale(100, 100), std::out_of_range);
    UiTest::Ui ui;
    PanelSettings p = UiTest::Ui::Settings();
    p.match = 1;
    ui.doc.SetSettings(p);
    // At scale 2 the panel is half the screen in each direction: 500 becomes 250 wide and 2000
    // becomes 1000 high, which the root element fills after the update.
    ui.doc.SetScreenSize(500, 2000);  // height decides: scale 2
    EXPECT_FLOAT_EQ(ui.doc.Scale(), 2);
    EXPECT_FLOAT_EQ(ui.doc.PanelSize().x, 250);
    ui.doc.Update();
    EXPECT_FLOAT_EQ(ui.doc.Root().LayoutRect().height, 1000);
}

}  // namespace
