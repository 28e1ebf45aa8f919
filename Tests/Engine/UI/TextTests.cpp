/*
 * Checks text measuring, wrapping, rasterising and the parsing of rich text tags. The Text fixture
 * holds one engine and one style; its tests change the style and then measure through M(), or lay
 * text out and rasterise the result. Measurements are mostly compared with other measurements
 * instead of fixed pixel counts, so they do not depend on the font's exact metrics. The tag tests
 * call RichText::Parse directly and compare whole runs, without an engine.
 */
#include <gtest/gtest.h>

#include "Engine/UI/RichText.h"
#include "Engine/UI/TextEngine.h"

using namespace Engine::UI;

namespace {

struct Text : testing::Test {
    TextEngine engine{ACADEMY_SOURCE_DATA};
    TextStyle style;
    Text() { style.size = 20; }
    // Reads the fixture's style at the time of the call, so a change to style affects the
    // measurements after it but not the ones already taken.
    Engine::Core::Vec2 M(const std::string& t, float w = TextEngine::Unbounded, float h = TextEngine::Unbounded) {
        return engine.Measure(t, style, w, h);
    }
};

TEST_F(Text, MeasuresWithTheCommittedFont) {
    const auto a = M("Hello");
    EXPECT_GT(a.x, 30);
    EXPECT_LT(a.x, 80);
    EXPECT_GT(a.y, 20);  // one line of a 20 px font, with its line gap
    EXPECT_LT(a.y, 30);
    // Two words and the blank between them must be wider than twice the word alone.
    EXPECT_GT(M("Hello Hello").x, 2 * a.x);
    EXPECT_EQ(M("").x, 0);
    style.bold = true;
    EXPECT_GT(M("Hello").x, a.x);
}

// The engine keeps the widths of words it has shaped and its last measures: whatever it has
// measured before, each text in each style measures as it does in an engine that never saw
// another one.
TEST_F(Text, KeptWidthsAndMeasuresNeverAnswerForAnotherTextOrStyle) {
    // Holds the inputs that a measurement depends on in this test; each of them has to tell kept
    // answers apart.
    struct Case {
        std::string text;
        float size;
        bool bold, wrap, rich;
        float width;
        std::string font;
    };
    // Many rows differ from another in a single input: the weight, the size, one character,
    // wrapping, the width, rich parsing or the font. If a kept answer were looked up without that
    // input, one row would receive the other's size.
    const std::vector<Case> cases = {
        {"12.34K", 20, false, true, true, TextEngine::Unbounded, ""},
        {"12.34K", 20, true, true, true, TextEngine::Unbounded, ""},
        {"12.34K", 28, false, true, true, TextEngine::Unbounded, ""},
        {"12.35K", 20, false, true, true, TextEngine::Unbounded, ""},
        {"aaa bbb ccc", 20, false, true, true, 60, ""},
        {"aaa bbb ccc", 20, false, false, true, 60, ""},
        {"aaa bbb ccc", 20, false, true, true, TextEngine::Unbounded, ""},
        {"<b>12.34K</b>", 20, false, true, true, TextEngine::Unbounded, ""},
        {"<b>12.34K</b>", 20, false, true, false, TextEngine::Unbounded, ""},
        {"12.34K", 20, false, true, true, TextEngine::Unbounded, "Fonts/NoSuchFont.ttf"},
        {"a word much longer than any kept one, over many blanks", 20, false, true, true, 90, ""},
    };
    const auto styled = [](const Case& c) {
        TextStyle s;
        s.size = c.size;
        s.bold = c.bold;
        s.wrap = c.wrap;
        s.rich = c.rich;
        s.font = c.font;
        return s;
    };
    std::vector<Engine::Core::Vec2> alone;
    // A new engine for each case gives the reference, since it has nothing kept from another text.
    for (const auto& c : cases) alone.push_back(TextEngine(ACADEMY_SOURCE_DATA).Measure(c.text, styled(c), c.width));
    // Every case after every other, three rounds: each answer comes from a kept width or measure
    // at least once.
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < cases.size(); ++i)
            for (size_t j : {i, (i + 1) % cases.size(), i}) {
                // Each case is asked for, then its neighbour, then the case again. With i = 0 that
                // is 0, 1, 0; with i = 10, the last of the 11 rows, the neighbour wraps round to
                // 0.
                const auto got = engine.Measure(cases[j].text, styled(cases[j]), cases[j].width);
                // Compared exactly, with no tolerance: a kept answer must be the same number as a
                // fresh one.
                EXPECT_EQ(got.x, alone[j].x) << cases[j].text << " case " << j;
                EXPECT_EQ(got.y, alone[j].y) << cases[j].text << " case " << j;
            }
    // The height cap is applied to a kept measure too.
    EXPECT_FLOAT_EQ(engine.Measure("12.34K", styled(cases[0]), TextEngine::Unbounded, 5).y, 5);
}

TEST_F(Text, WrapsOnBlanksOnly) {
    // The height of one line is the unit for the checks below, so a count of lines can be read
    // from a height.
    const float line = M("aaa").y;
    const float twoWords = M("aaa bbb").x;
    // Exactly the room of two words: the third goes to a second line.
    const auto wrapped = M("aaa bbb ccc", twoWords + 0.5f);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * line);
    // The measured width is that of the widest line, here "aaa bbb", and the blank at the break
    // adds nothing to it.
    EXPECT_FLOAT_EQ(wrapped.x, twoWords);
    // A word wider than the box stays whole on its own line.
    const auto longWord = M("abcdefghijkl", 10);
    EXPECT_FLOAT_EQ(longWord.y, line);
    EXPECT_FLOAT_EQ(longWord.x, M("abcdefghijkl").x);
    // No word fits into 1 px, so each of the four takes a line of its own.
    EXPECT_FLOAT_EQ(M("a bb ccc dddd", 1).y, 4 * line);
    EXPECT_FLOAT_EQ(M("one\ntwo").y, 2 * line);
    EXPECT_FLOAT_EQ(M("aaa bbb ccc", TextEngine::Unbounded, 5).y, 5);  // height at most
    style.wrap = false;
    // The same width that would push the third word down has no effect once wrapping is off.
    EXPECT_FLOAT_EQ(M("aaa bbb ccc", twoWords).y, line);
}

TEST_F(Text, TagsTakeNoRoomButSizesAndSpritesDo) {
    EXPECT_FLOAT_EQ(M("<color=#EF8C2A>12</color>K").x, M("12K").x);
    // The tag doubles the font size from 20 to 40. Asking for more than 1.5 times the height
    // leaves room for rounding in the line metrics.
    EXPECT_GT(M("<size=40>Big</size>").y, M("Big").y * 1.5f);
    EXPECT_FLOAT_EQ(M("<sprite name=\"gold\">").x, 20);  // a square of the font size
    // The lambda makes the fixture's style bold and leaves it so, which is why this check comes
    // last.
    EXPECT_FLOAT_EQ(M("<b>x</b>").x, [&] {
        style.bold = true;
        return M("x").x;
    }());
}

TEST_F(Text, RasterisesColoursAndOutline) {
    style.color = {1, 0, 0, 1};
    style.outlineColor = {0, 0, 1, 1};
    style.outlineWidth = 2;
    TextLayout layout;
    engine.Layout("Hi", style, TextEngine::Unbounded, layout);
    Engine::Render::Image image;
    ASSERT_TRUE(engine.Rasterize(layout, style, image));
    // The outline of 2 px needs room on both sides, hence 4 px more than the text's width rounded
    // up.
    EXPECT_EQ(image.width, static_cast<int>(std::ceil(layout.width)) + 4);
    bool red = false, blue = false;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Pixels are four bytes: red, green, blue, alpha. Only opaque ones count, because the soft
        // edges of glyphs are partly covered, and the limits leave room for blending between fill
        // and outline.
        if (image.rgba[i + 3] == 255 && image.rgba[i] > 200 && image.rgba[i + 2] < 50) red = true;
        if (image.rgba[i + 3] == 255 && image.rgba[i + 2] > 200 && image.rgba[i] < 50) blue = true;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST_F(Text, GradientsShadeFromTopToBottom) {
    engine.RegisterGradient("Sale Text", {{1, 1, 0, 1}, {1, 0, 0, 1}});
    style.size = 60;
    style.color = {1, 1, 1, 1};
    TextLayout layout;
    engine.Layout("<gradient=\"Sale Text\">I</gradient>", style, TextEngine::Unbounded, layout);
    Engine::Render::Image image;
    ASSERT_TRUE(engine.Rasterize(layout, style, image));
    float firstGreen = -1, lastGreen = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // The row offset is computed as size_t, so the multiplication is not done in int.
            const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
            if (p[3] < 255) continue;
            // Rows are visited from the top, so the first opaque pixel lies at the top of the
            // glyph, and the last value written to lastGreen comes from its bottom. Only green is
            // compared: it falls from 255 in yellow to 0 in red, while red stays the same.
            if (firstGreen < 0) firstGreen = p[1];
            lastGreen = p[1];
        }
    EXPECT_GT(firstGreen, lastGreen + 50);  // yellow at the top, red at the bottom
}

struct RichCase {
    const char* name;
    const char* text;
    std::vector<RichRun> runs;
};

// The base for the expected runs: every field except the text keeps its default. The helpers below
// add one attribute each and can be nested, as in Bold(Colored("b", ...)).
RichRun Plain(std::string t) {
    RichRun r;
    r.text = std::move(t);
    return r;
}
RichRun Colored(std::string t, Engine::Core::Color c) {
    RichRun r = Plain(std::move(t));
    r.hasColor = true;
    r.color = c;
    return r;
}
// A sprite is a run of its own with no text.
RichRun Sprite(std::string s) {
    RichRun r;
    r.sprite = std::move(s);
    return r;
}
RichRun Bold(RichRun r) {
    r.bold = true;
    return r;
}
RichRun Gradient(RichRun r, std::string g) {
    r.gradient = std::move(g);
    return r;
}
RichRun Sized(RichRun r, float s) {
    r.size = s;
    return r;
}

class UiRichText : public testing::TestWithParam<RichCase> {};

TEST_P(UiRichText, Parses) {
    std::vector<RichRun> runs;
    // The 20 is the size that percentages refer to, so <size=50%> gives 10.
    RichText::Parse(GetParam().text, runs, 20);
    // Whole runs are compared, so an attribute that leaks past its closing tag fails as well as a
    // wrong text.
    EXPECT_EQ(runs, GetParam().runs);
}

// Each byte is divided by 255 to give the same components as the hex form #EF8C2A.
const Engine::Core::Color kOrange{0xEF / 255.0f, 0x8C / 255.0f, 0x2A / 255.0f, 1};

// A tag that is not understood stays in the text together with its closing tag, and the whole
// stays one run. In BoldAndNesting the inner "b" keeps the red of the enclosing tag, and "c" after
// both closing tags is plain again.
INSTANTIATE_TEST_SUITE_P(
    Tags, UiRichText,
    testing::Values(
        RichCase{"Plain", "just text", {Plain("just text")}},
        RichCase{
            "HexColour", "Add <color=#EF8C2A>5</color> Gems", {Plain("Add "), Colored("5", kOrange), Plain(" Gems")}},
        RichCase{"NamedColourAroundQuotedGradient",
                 "<color=white><gradient=\"Doggy Bank Full\">120</gradient></color>",
                 {Gradient(Colored("120", {1, 1, 1, 1}), "Doggy Bank Full")}},
        RichCase{"UnquotedGradientWithBlanks",
                 "<gradient=Summer Sale Text>20%</gradient>",
                 {Gradient(Plain("20%"), "Summer Sale Text")}},
        RichCase{"SpriteByName", "of 5 <sprite name=\"gold\"> and", {Plain("of 5 "), Sprite("gold"), Plain(" and")}},
        RichCase{"SpriteShortForm", "<sprite=\"gem\">", {Sprite("gem")}},
        RichCase{"BoldAndNesting",
                 "<color=red>a<b>b</b></color>c",
                 {Colored("a", {1, 0, 0, 1}), Bold(Colored("b", {1, 0, 0, 1})), Plain("c")}},
        RichCase{"SizeInPixelsAndPercent",
                 "<size=40>A</size><size=50%>B</size>",
                 {Sized(Plain("A"), 40), Sized(Plain("B"), 10)}},
        RichCase{"UnclosedTagRunsToTheEnd", "<color=red>x", {Colored("x", {1, 0, 0, 1})}},
        RichCase{"UnknownTagsStayText", "<blink>x</blink>", {Plain("<blink>x</blink>")}},
        RichCase{"BadColourStaysText", "<color=#zz>x</color>", {Plain("<color=#zz>x</color>")}},
        RichCase{"StrayCloseStaysText", "</b>x <y", {Plain("</b>x <y")}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
