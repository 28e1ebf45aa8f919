/*
 * Turns style text into typed declarations and writes those into a ComputedStyle. ParseList cuts a
 * text at its semicolons and gives each name and value to Parse, which expands shorthands, keeps
 * custom properties as raw text, and otherwise finds the id in kNames and lets ParseValue read the
 * value by its kind. Apply then copies the parsed fields into the member for that id. The numeric
 * order of PropertyId ties these steps together, so it must agree with kNames and with the runs of
 * four sides. Parsing reports an error as false plus a message.
 */
#include "Engine/UI/StyleProperty.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "Engine/Render/Sprite.h"

namespace Engine::UI {

namespace {

using P = PropertyId;

// Indexed by PropertyId, so the names must stand in the order of the enum: Parse turns the index
// of a match straight into an id. A surplus name does not compile, but a missing or swapped one
// does, and would give properties the wrong id. The last entry only stands for custom properties,
// whose real name is kept in the declaration.
constexpr std::array<std::string_view, static_cast<size_t>(P::Count)> kNames = {"display",
                                                                                "position",
                                                                                "left",
                                                                                "top",
                                                                                "right",
                                                                                "bottom",
                                                                                "width",
                                                                                "height",
                                                                                "min-width",
                                                                                "min-height",
                                                                                "max-width",
                                                                                "max-height",
                                                                                "margin-top",
                                                                                "margin-right",
                                                                                "margin-bottom",
                                                                                "margin-left",
                                                                                "padding-top",
                                                                                "padding-right",
                                                                                "padding-bottom",
                                                                                "padding-left",
                                                                                "border-top-width",
                                                                                "border-right-width",
                                                                                "border-bottom-width",
                                                                                "border-left-width",
                                                                                "border-top-color",
                                                                                "border-right-color",
                                                                                "border-bottom-color",
                                                                                "border-left-color",
                                                                                "border-top-left-radius",
                                                                                "border-top-right-radius",
                                                                                "border-bottom-right-radius",
                                                                                "border-bottom-left-radius",
                                                                                "overflow",
                                                                                "flex-direction",
                                                                                "flex-wrap",
                                                                                "justify-content",
                                                                                "align-items",
                                                                                "align-self",
                                                                                "align-content",
                                                                                "flex-grow",
                                                                                "flex-shrink",
                                                                                "flex-basis",
                                                                                "background-color",
                                                                                "background-image",
                                                                                "-academy-background-image-tint-color",
                                                                                "-academy-background-scale-mode",
                                                                                "opacity",
                                                                                "translate",
                                                                                "scale",
                                                                                "rotate",
                                                                                "picking-mode",
                                                                                "color",
                                                                                "font-size",
                                                                                "font-family",
                                                                                "font-weight",
                                                                                "-academy-text-outline-color",
                                                                                "-academy-text-outline-width",
                                                                                "white-space",
                                                                                "text-align",
                                                                                "vertical-align",
                                                                                "--custom"};

// One accepted word and the number of the enum value it stands for; Apply casts that number to the
// property's enum without a check.
struct Keyword {
    std::string_view name;
    int value;
};

// Returns null for a property that has no keywords. ParseValue dereferences the result without a
// test, so each id that KindOf reports as Keyword and that Parse can look up needs a case here.
// The tables are static, so the returned pointer stays valid.
const std::vector<Keyword>* KeywordsOf(P id) {
    static const std::vector<Keyword> display = {{"flex", 0}, {"none", 1}};
    static const std::vector<Keyword> position = {{"relative", 0}, {"absolute", 1}};
    static const std::vector<Keyword> overflow = {{"visible", 0}, {"hidden", 1}};
    static const std::vector<Keyword> direction = {
        {"column", 0}, {"column-reverse", 1}, {"row", 2}, {"row-reverse", 3}};
    static const std::vector<Keyword> wrap = {{"nowrap", 0}, {"wrap", 1}};
    static const std::vector<Keyword> justify = {{"flex-start", 0},    {"flex-end", 1},     {"center", 2},
                                                 {"space-between", 3}, {"space-around", 4}, {"space-evenly", 5}};
    // Shared by align-items, align-self and align-content, so each of the three accepts all five
    // words, "auto" included.
    static const std::vector<Keyword> align = {
        {"auto", 0}, {"flex-start", 1}, {"flex-end", 2}, {"center", 3}, {"stretch", 4}};
    static const std::vector<Keyword> scaleMode = {{"stretch-to-fill", 0}, {"scale-to-fit", 1}, {"scale-and-crop", 2}};
    static const std::vector<Keyword> picking = {{"position", 0}, {"ignore", 1}};
    static const std::vector<Keyword> weight = {{"normal", 0}, {"bold", 1}};
    static const std::vector<Keyword> whiteSpace = {{"normal", 0}, {"nowrap", 1}};
    static const std::vector<Keyword> textAlign = {{"left", 0}, {"center", 1}, {"right", 2}};
    static const std::vector<Keyword> verticalAlign = {{"top", 0}, {"middle", 1}, {"bottom", 2}};
    switch (id) {
        case P::Display:
            return &display;
        case P::Position:
            return &position;
        case P::Overflow:
            return &overflow;
        case P::FlexDirection:
            return &direction;
        case P::FlexWrap:
            return &wrap;
        case P::JustifyContent:
            return &justify;
        case P::AlignItems:
        case P::AlignSelf:
        case P::AlignContent:
            return &align;
        case P::BackgroundScaleMode:
            return &scaleMode;
        case P::PickingMode:
            return &picking;
        case P::FontWeight:
            return &weight;
        case P::WhiteSpace:
            return &whiteSpace;
        case P::TextAlign:
            return &textAlign;
        case P::VerticalAlign:
            return &verticalAlign;
        default:
            return nullptr;
    }
}

// Returns a view into the same characters, without a copy; text made up only of blanks becomes
// empty. The cast to unsigned char is needed because isspace is undefined for negative values,
// which bytes above 127 can be where char is signed.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits on blanks outside parentheses and quotes.
std::vector<std::string_view> Words(std::string_view s) {
    // The words are views into s, so they are valid only as long as its characters are.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        const size_t start = i;
        // Both are reset for each word. For example, "rgb(1, 2, 3) red" gives two words, because
        // the blanks after the commas are at depth 1.
        int depth = 0;
        char quote = 0;
        while (i < s.size()) {
            const char ch = s[i];
            // Inside quotes only the same quote character counts, so brackets and the other kind
            // of quote are plain text there. A quote left open runs to the end of the text.
            if (quote) {
                if (ch == quote) quote = 0;
            } else if (ch == '"' || ch == '\'') {
                quote = ch;
            } else if (ch == '(') {
                ++depth;
            } else if (ch == ')') {
                // A stray closing bracket must not take the depth below zero, or the blanks after
                // it would no longer split words.
                if (depth > 0) --depth;
            } else if (depth == 0 && std::isspace(static_cast<unsigned char>(ch))) {
                break;
            }
            ++i;
        }
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

// The whole text has to be the number: "12abc" fails because reading stops before the end.
// from_chars ignores the locale, so the decimal mark is always a point. On failure out may already
// have been overwritten, so callers must not use it then.
bool ParseFloat(std::string_view s, float& out) {
    if (s.empty()) return false;
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (s.front() == '+') s.remove_prefix(1);
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // from_chars also reads "inf" and "nan"; the last test keeps those out of the styles.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// The value of one hex digit, or -1 for another character, which ParseColor uses to reject a
// colour before it computes anything.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Used for colour names only; property names and keywords are compared exactly, so "Red" is a
// colour but "Flex" is not a display value.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A url(...) or a quoted string; the text inside.
bool ParseUrl(std::string_view s, std::string& out) {
    s = Trim(s);
    // Five characters is the shortest form, "url()". For url("a.png"), 12 characters long, this
    // keeps the 7 after the opening bracket, quotes included, and the next step removes the
    // quotes.
    if (s.size() >= 5 && s.substr(0, 4) == "url(" && s.back() == ')') s = Trim(s.substr(4, s.size() - 5));
    // Only a matching pair is taken off. Neither the url form nor the quotes are required, so a
    // bare path passes through as it is.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    if (s.empty()) return false;
    out.assign(s);
    return true;
}

// The result is in degrees whatever the unit: "100grad" gives 90, "0.5turn" gives 180, and a bare
// "45" stays 45. The number must touch its unit, since "90 deg" leaves "90 " with a blank that
// ParseFloat refuses.
bool ParseAngle(std::string_view s, float& out) {
    auto unit = [&](std::string_view u) {
        // A unit matches only if what stands before it is a number. "100grad" also ends in "rad",
        // but "100g" would not parse, so the two cannot be confused.
        return s.size() > u.size() && s.substr(s.size() - u.size()) == u &&
               ParseFloat(s.substr(0, s.size() - u.size()), out);
    };
    if (unit("deg")) return true;
    if (unit("grad")) return out *= 0.9f, true;
    if (unit("rad")) return out *= Core::Rad2Deg, true;
    if (unit("turn")) return out *= 360.0f, true;
    return ParseFloat(s, out);
}

// The ways a value can be written. ParseValue has a branch for each, and the branch decides which
// fields of StyleValue are filled, so Apply must read those same fields for the properties of that
// kind.
enum class Kind {
    Keyword,
    Length,
    LengthOrNone,
    Number,
    Color,
    Image,
    Translate,
    Scale,
    Angle,
    Font,
    FontSize,
    Pixels
};

// A property not listed here counts as a keyword. A new one with any other syntax therefore needs
// a case here, and a new keyword property needs a table in KeywordsOf.
Kind KindOf(P id) {
    switch (id) {
        case P::Left:
        case P::Top:
        case P::Right:
        case P::Bottom:
        case P::Width:
        case P::Height:
        case P::MinWidth:
        case P::MinHeight:
        case P::MarginTop:
        case P::MarginRight:
        case P::MarginBottom:
        case P::MarginLeft:
        case P::PaddingTop:
        case P::PaddingRight:
        case P::PaddingBottom:
        case P::PaddingLeft:
        case P::BorderTopLeftRadius:
        case P::BorderTopRightRadius:
        case P::BorderBottomRightRadius:
        case P::BorderBottomLeftRadius:
        case P::FlexBasis:
            return Kind::Length;
        // Only the maximum sizes can be switched off with "none".
        case P::MaxWidth:
        case P::MaxHeight:
            return Kind::LengthOrNone;
        case P::BorderTopWidth:
        case P::BorderRightWidth:
        case P::BorderBottomWidth:
        case P::BorderLeftWidth:
        case P::TextOutlineWidth:
            return Kind::Pixels;
        case P::FlexGrow:
        case P::FlexShrink:
        case P::Opacity:
            return Kind::Number;
        case P::BorderTopColor:
        case P::BorderRightColor:
        case P::BorderBottomColor:
        case P::BorderLeftColor:
        case P::BackgroundColor:
        case P::BackgroundTint:
        case P::Color:
        case P::TextOutlineColor:
            return Kind::Color;
        case P::BackgroundImage:
            return Kind::Image;
        case P::Translate:
            return Kind::Translate;
        case P::Scale:
            return Kind::Scale;
        case P::Rotate:
            return Kind::Angle;
        case P::FontFamily:
            return Kind::Font;
        case P::FontSize:
            return Kind::FontSize;
        default:
            return Kind::Keyword;
    }
}

// Reads one value by the kind of its property and fills only the fields that kind uses. On failure
// v may be half written; both callers, Expand4 and Parse, then drop it. The message names the
// property and quotes the trimmed text.
bool ParseValue(P id, std::string_view text, StyleValue& v, std::string& error) {
    text = Trim(text);
    const auto words = Words(text);
    // Returns false so that a branch can set the message and leave in one statement.
    auto fail = [&](const char* what) {
        error = std::string("expected ") + what + " for " + std::string(kNames[static_cast<size_t>(id)]) + ", got '" +
                std::string(text) + "'";
        return false;
    };
    switch (KindOf(id)) {
        case Kind::Keyword: {
            for (const auto& k : *KeywordsOf(id))
                if (text == k.name) return v.keyword = k.value, true;
            // Weights may also be numbers, cut down to the two weights there are: 700 becomes bold
            // (1), 400 normal (0), and 600 is the first bold one.
            if (id == P::FontWeight && ParseFloat(text, v.number)) return v.keyword = v.number >= 600 ? 1 : 0, true;
            return fail("a keyword");
        }
        case Kind::Length:
            if (words.size() != 1 || !StyleProperty::ParseLength(text, v.length)) return fail("a length");
            // ParseLength reads both "auto" and "none"; "none" is turned down here, while "auto"
            // passes.
            if (v.length.unit == LengthUnit::None) return fail("a length");
            return true;
        case Kind::LengthOrNone:
            if (words.size() != 1 || !StyleProperty::ParseLength(text, v.length)) return fail("a length");
            // For a maximum, "auto" is stored the same way as "none", so later code has one form
            // to test for.
            if (v.length.IsAuto()) v.length = Length::None();
            return true;
        case Kind::Pixels: {
            Length l;
            // Percentages, "auto" and "none" are refused, since Apply stores a plain number
            // without a unit. A bare "2" is fine, because ParseLength counts it as pixels, and 0
            // is allowed.
            if (!StyleProperty::ParseLength(text, l) || l.unit != LengthUnit::Pixel || l.value < 0)
                return fail("a width in pixels");
            v.number = l.value;
            return true;
        }
        case Kind::FontSize: {
            Length l;
            if (!StyleProperty::ParseLength(text, l) || l.unit != LengthUnit::Pixel || l.value < 0)
                return fail("a size in pixels");
            v.number = l.value;
            return true;
        }
        case Kind::Number:
            if (!ParseFloat(text, v.number)) return fail("a number");
            // Opacity is clamped before the sign is tested, so -0.5 becomes 0 and 1.7 becomes 1
            // without an error, while a flex-grow of -1 still fails below.
            if (id == P::Opacity) v.number = Core::Clamp01(v.number);
            if (v.number < 0) return fail("a number of at least 0");
            return true;
        case Kind::Color:
            if (!StyleProperty::ParseColor(text, v.color)) return fail("a colour");
            return true;
        case Kind::Image: {
            if (text == "none") return v.sprite = nullptr, true;
            std::string path;
            if (!ParseUrl(text, path)) return fail("url(picture path) or none");
            // The picture is looked up while parsing, so Apply only copies a pointer. The path is
            // kept next to it in text.
            v.sprite = Render::SpriteLibrary::Get(path);
            v.text = path;
            return true;
        }
        case Kind::Font:
            if (!ParseUrl(text, v.text)) return fail("a font path");
            return true;
        case Kind::Translate:
            if (text == "none") return v.length = v.length2 = Length::Px(0), true;
            if (words.empty() || words.size() > 2 || !StyleProperty::ParseLength(words[0], v.length) ||
                !v.length.IsDefinite())
                return fail("one or two lengths");
            // The second length is optional: "10px" moves by 10 along x and 0 along y.
            v.length2 = Length::Px(0);
            if (words.size() == 2 && (!StyleProperty::ParseLength(words[1], v.length2) || !v.length2.IsDefinite()))
                return fail("one or two lengths");
            return true;
        case Kind::Scale:
            if (text == "none") return v.number = v.number2 = 1, true;
            if (words.empty() || words.size() > 3 || !ParseFloat(words[0], v.number)) return fail("a scale");
            // One number scales both axes: "2" gives 2 and 2, "2 1" gives 2 and 1. A third word
            // may follow but is not read, as the style holds x and y only.
            v.number2 = v.number;
            if (words.size() >= 2 && !ParseFloat(words[1], v.number2)) return fail("a scale");
            return true;
        case Kind::Angle:
            if (text == "none") return v.number = 0, true;
            if (!ParseAngle(text, v.number)) return fail("an angle");
            return true;
    }
    return false;
}

// Expands a shorthand into the four properties that start at first. It relies on their ids being
// consecutive, in the order top, right, bottom, left, or clockwise from top-left for the radii.
// The values are read as if for first, so an error in "margin" speaks of margin-top.
bool Expand4(std::string_view text, P first, std::vector<StyleDeclaration>& out, std::string& error) {
    const auto words = Words(text);
    if (words.empty() || words.size() > 4) {
        error = "expected one to four values, got '" + std::string(text) + "'";
        return false;
    }
    StyleValue v[4];
    // All words are read before anything is added, so a bad third value leaves out as it was.
    for (size_t i = 0; i < words.size(); ++i)
        if (!ParseValue(first, words[i], v[i], error)) return false;
    // CSS rules: 1 → all; 2 → vertical horizontal; 3 → top horizontal bottom; 4 → each.
    const size_t n = words.size();
    // The left side copies the right one when it is not given, and the top one when there is a
    // single value. "1px 2px 3px" gives top 1, right 2, bottom 3, left 2.
    const StyleValue sides[4] = {v[0], n > 1 ? v[1] : v[0], n > 2 ? v[2] : v[0], n > 3 ? v[3] : (n > 1 ? v[1] : v[0])};
    for (int i = 0; i < 4; ++i) out.push_back({static_cast<P>(static_cast<int>(first) + i), {}, sides[i]});
    return true;
}

}  // namespace

// The id must be below Count, as the index is not checked. For Custom this is the placeholder and
// not the name the property was declared with.
std::string_view StyleProperty::Name(PropertyId id) {
    return kNames[static_cast<size_t>(id)];
}

bool StyleProperty::ParseNumber(std::string_view text, float& out) {
    return ParseFloat(Trim(text), out);
}

// Units are px and %, and a bare number means pixels; others such as "2em" fail. The number goes
// into a local first, so out is unchanged on failure. "50%" is handed on as 50, not as 0.5.
bool StyleProperty::ParseLength(std::string_view s, Length& out) {
    s = Trim(s);
    if (s == "auto") return out = Length::Auto(), true;
    if (s == "none") return out = Length::None(), true;
    float v = 0;
    // The length test requires at least one character before the unit, so "px" alone falls through
    // and fails as a number.
    if (s.size() > 2 && s.substr(s.size() - 2) == "px" && ParseFloat(s.substr(0, s.size() - 2), v))
        return out = Length::Px(v), true;
    if (s.size() > 1 && s.back() == '%' && ParseFloat(s.substr(0, s.size() - 1), v))
        return out = Length::Percent(v), true;
    if (ParseFloat(s, v)) return out = Length::Px(v), true;
    return false;
}

// Accepts #rgb, #rgba, #rrggbb, #rrggbbaa, rgb(), rgba() and the names in the table, and writes
// channels from 0 to 1. Alpha is 1 where the text gives none. As in ParseLength, out is written
// only on success.
bool StyleProperty::ParseColor(std::string_view s, Core::Color& out) {
    s = Trim(s);
    if (s.size() > 1 && s[0] == '#') {
        const std::string_view h = s.substr(1);
        // Checking the digits first lets the two helpers below use Hex without handling -1.
        for (char c : h)
            if (Hex(c) < 0) return false;
        auto pair = [&](size_t i) { return (Hex(h[i]) * 16 + Hex(h[i + 1])) / 255.0f; };
        // One digit stands for two equal ones, and times 17 does just that: 8 becomes 136, which
        // is hex 88, and f becomes 255. So "#f80" is 1, 0.533, 0.
        auto single = [&](size_t i) { return Hex(h[i]) * 17 / 255.0f; };
        if (h.size() == 3 || h.size() == 4) {
            out = {single(0), single(1), single(2), h.size() == 4 ? single(3) : 1.0f};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            out = {pair(0), pair(2), pair(4), h.size() == 8 ? pair(6) : 1.0f};
            return true;
        }
        return false;
    }
    // The two spellings are treated alike, so rgb() may carry an alpha and rgba() may leave it
    // out.
    if ((s.substr(0, 4) == "rgb(" || s.substr(0, 5) == "rgba(") && s.back() == ')') {
        const size_t open = s.find('(');
        std::string_view inner = s.substr(open + 1, s.size() - open - 2);
        // The alpha of 1 stays in place when only three numbers are given.
        float c[4] = {0, 0, 0, 1};
        int n = 0;
        while (!inner.empty() && n < 4) {
            const size_t comma = inner.find(',');
            // Without a comma, substr takes all that is left, which is the last number. Numbers
            // separated by blanks alone, or written with a percent sign, fail here.
            if (!ParseFloat(Trim(inner.substr(0, comma)), c[n])) return false;
            ++n;
            if (comma == std::string_view::npos) {
                inner = {};
                break;
            }
            inner.remove_prefix(comma + 1);
        }
        // Text left over after four numbers means there was a fifth, which is an error just like
        // fewer than three.
        if (n < 3 || !inner.empty()) return false;
        // Colour channels are written from 0 to 255 and alpha from 0 to 1. Values outside are
        // clamped, so 300 becomes 1.
        out = {std::clamp(c[0] / 255.0f, 0.0f, 1.0f), std::clamp(c[1] / 255.0f, 0.0f, 1.0f),
               std::clamp(c[2] / 255.0f, 0.0f, 1.0f), Core::Clamp01(c[3])};
        return true;
    }
    // As in CSS, "green" is the half-bright one and "lime" the full one.
    static const std::pair<std::string_view, Core::Color> named[] = {
        {"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},     {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},       {"orange", {1, 0.647f, 0, 1}},   {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"purple", {0.5f, 0, 0.5f, 1}}, {"transparent", {0, 0, 0, 0}},   {"clear", {0, 0, 0, 0}}};
    for (const auto& [name, c] : named)
        if (EqualsNoCase(s, name)) return out = c, true;
    return false;
}

// Adds the declarations for one name and value: four for a side shorthand, three for flex,
// otherwise one. On failure it adds none, since each branch finishes its checks before it touches
// out.
bool StyleProperty::Parse(std::string_view name, std::string_view value, std::vector<StyleDeclaration>& out,
                          std::string& error) {
    name = Trim(name);
    value = Trim(value);
    if (value.empty()) {
        error = "empty value for '" + std::string(name) + "'";
        return false;
    }
    // A custom property takes any text that is not empty, stored without a check under its full
    // name with the dashes. The length test keeps a bare "--" out, which then ends as an unknown
    // property.
    if (name.size() > 2 && name.substr(0, 2) == "--") {
        StyleDeclaration d{P::Custom, std::string(name), {}};
        d.value.text.assign(value);
        out.push_back(std::move(d));
        return true;
    }
    if (name == "margin") return Expand4(value, P::MarginTop, out, error);
    if (name == "padding") return Expand4(value, P::PaddingTop, out, error);
    if (name == "border-width") return Expand4(value, P::BorderTopWidth, out, error);
    if (name == "border-color") return Expand4(value, P::BorderTopColor, out, error);
    if (name == "border-radius") return Expand4(value, P::BorderTopLeftRadius, out, error);
    if (name == "flex") {
        const auto words = Words(value);
        StyleValue grow, shrink, basis;
        // These starting values serve the two words: "none" ends as 0 0 auto and "auto" as 1 1
        // auto. The numeric form below replaces the basis.
        grow.number = 0;
        shrink.number = 1;
        basis.length = Length::Auto();
        if (value == "none") {
            shrink.number = 0;
        } else if (value == "auto") {
            grow.number = 1;
        } else {
            // The growth factor is required and comes first. "2" gives 2 1 0px, and "1 0 50%" sets
            // all three.
            if (words.empty() || words.size() > 3 || !ParseFloat(words[0], grow.number) || grow.number < 0) {
                error = "expected 'grow [shrink [basis]]' for flex, got '" + std::string(value) + "'";
                return false;
            }
            // "flex: 1" means a basis of 0, as in CSS.
            basis.length = Length::Px(0);
            if (words.size() > 1 && (!ParseFloat(words[1], shrink.number) || shrink.number < 0)) {
                error = "expected a shrink factor in flex, got '" + std::string(value) + "'";
                return false;
            }
            // The basis may be "auto" but not "none", the same rule that flex-basis has on its
            // own.
            if (words.size() > 2 && (!ParseLength(words[2], basis.length) || basis.length.unit == LengthUnit::None)) {
                error = "expected a basis in flex, got '" + std::string(value) + "'";
                return false;
            }
        }
        // Added only now, after the checks, so a bad basis does not leave a lone flex-grow behind.
        out.push_back({P::FlexGrow, {}, grow});
        out.push_back({P::FlexShrink, {}, shrink});
        out.push_back({P::FlexBasis, {}, basis});
        return true;
    }
    // Stops before the last name, the placeholder for custom properties, which were dealt with
    // above. This also keeps Custom away from ParseValue, which has no keyword table for it.
    for (size_t i = 0; i + 1 < kNames.size(); ++i) {
        if (kNames[i] == name) {
            StyleDeclaration d{static_cast<P>(i), {}, {}};
            if (!ParseValue(d.id, value, d.value, error)) return false;
            out.push_back(std::move(d));
            return true;
        }
    }
    error = "unknown style property '" + std::string(name) + "'";
    return false;
}

// Stops at the first bad declaration. Those read before it stay in out, so a caller that wants all
// or nothing has to remove them itself.
bool StyleProperty::ParseList(std::string_view text, std::vector<StyleDeclaration>& out, std::string& error) {
    while (!text.empty()) {
        // Semicolons inside url("...") are not separators.
        size_t end = 0;
        char quote = 0;
        while (end < text.size() && (quote || text[end] != ';')) {
            // Only the quote character that opened a string closes it, so an apostrophe inside
            // double quotes does no harm.
            if (quote && text[end] == quote)
                quote = 0;
            else if (!quote && (text[end] == '"' || text[end] == '\''))
                quote = text[end];
            ++end;
        }
        const std::string_view item = Trim(text.substr(0, end));
        // The last declaration needs no semicolon; then end + 1 lies past the text, and
        // remove_prefix with more than the size is undefined, hence the min.
        text.remove_prefix(std::min(text.size(), end + 1));
        // Doubled semicolons and one at the very end are fine.
        if (item.empty()) continue;
        // Splits at the first colon only, so a value may contain further ones, for example in a
        // path.
        const size_t colon = item.find(':');
        if (colon == std::string_view::npos) {
            error = "expected 'name: value', got '" + std::string(item) + "'";
            return false;
        }
        if (!Parse(item.substr(0, colon), item.substr(colon + 1), out, error)) return false;
    }
    return true;
}

// Writes one declaration over whatever the style holds, so of two for the same property the one
// applied last wins. Values are not checked again: the declaration must hold the fields that
// ParseValue fills for this id, or default ones are copied.
void StyleProperty::Apply(ComputedStyle& s, const StyleDeclaration& d) {
    const StyleValue& v = d.value;
    switch (d.id) {
        case P::Display:
            s.display = static_cast<Display>(v.keyword);
            break;
        case P::Position:
            s.position = static_cast<Position>(v.keyword);
            break;
        case P::Left:
            s.left = v.length;
            break;
        case P::Top:
            s.top = v.length;
            break;
        case P::Right:
            s.right = v.length;
            break;
        case P::Bottom:
            s.bottom = v.length;
            break;
        case P::Width:
            s.width = v.length;
            break;
        case P::Height:
            s.height = v.length;
            break;
        case P::MinWidth:
            s.minWidth = v.length;
            break;
        case P::MinHeight:
            s.minHeight = v.length;
            break;
        case P::MaxWidth:
            s.maxWidth = v.length;
            break;
        case P::MaxHeight:
            s.maxHeight = v.length;
            break;
        case P::MarginTop:
        case P::MarginRight:
        case P::MarginBottom:
        case P::MarginLeft:
            // The distance from the first id of the run is the index: top 0, right 1, bottom 2,
            // left 3. The paddings and borders below work the same way, so the ids of a run must
            // stay together and in this order.
            s.margin[static_cast<int>(d.id) - static_cast<int>(P::MarginTop)] = v.length;
            break;
        case P::PaddingTop:
        case P::PaddingRight:
        case P::PaddingBottom:
        case P::PaddingLeft:
            s.padding[static_cast<int>(d.id) - static_cast<int>(P::PaddingTop)] = v.length;
            break;
        case P::BorderTopWidth:
        case P::BorderRightWidth:
        case P::BorderBottomWidth:
        case P::BorderLeftWidth:
            // Border widths come from number and not from length, since they were parsed as plain
            // pixels.
            s.borderWidth[static_cast<int>(d.id) - static_cast<int>(P::BorderTopWidth)] = v.number;
            break;
        case P::BorderTopColor:
        case P::BorderRightColor:
        case P::BorderBottomColor:
        case P::BorderLeftColor:
            s.borderColor[static_cast<int>(d.id) - static_cast<int>(P::BorderTopColor)] = v.color;
            break;
        case P::BorderTopLeftRadius:
        case P::BorderTopRightRadius:
        case P::BorderBottomRightRadius:
        case P::BorderBottomLeftRadius:
            // Here the index runs over corners, clockwise from the top left: bottom-right is 2.
            s.borderRadius[static_cast<int>(d.id) - static_cast<int>(P::BorderTopLeftRadius)] = v.length;
            break;
        case P::Overflow:
            s.overflow = static_cast<Overflow>(v.keyword);
            break;
        case P::FlexDirection:
            s.flexDirection = static_cast<FlexDirection>(v.keyword);
            break;
        case P::FlexWrap:
            s.flexWrap = static_cast<FlexWrap>(v.keyword);
            break;
        case P::JustifyContent:
            s.justifyContent = static_cast<Justify>(v.keyword);
            break;
        case P::AlignItems:
            s.alignItems = static_cast<Align>(v.keyword);
            break;
        case P::AlignSelf:
            s.alignSelf = static_cast<Align>(v.keyword);
            break;
        case P::AlignContent:
            s.alignContent = static_cast<Align>(v.keyword);
            break;
        case P::FlexGrow:
            s.flexGrow = v.number;
            break;
        case P::FlexShrink:
            s.flexShrink = v.number;
            break;
        case P::FlexBasis:
            s.flexBasis = v.length;
            break;
        case P::BackgroundColor:
            s.backgroundColor = v.color;
            break;
        case P::BackgroundImage:
            // Null after "none", which removes a picture set by an earlier declaration.
            s.backgroundImage = v.sprite;
            break;
        case P::BackgroundTint:
            s.backgroundTint = v.color;
            break;
        case P::BackgroundScaleMode:
            s.backgroundScaleMode = static_cast<ScaleMode>(v.keyword);
            break;
        case P::Opacity:
            // Already between 0 and 1 when it comes from Parse.
            s.opacity = v.number;
            break;
        case P::Translate:
            s.translateX = v.length;
            // The y part has a field of its own, and is 0 pixels if the text gave only one length.
            s.translateY = v.length2;
            break;
        case P::Scale:
            s.scale = {v.number, v.number2};
            break;
        case P::Rotate:
            // In degrees, whatever unit the text used.
            s.rotate = v.number;
            break;
        case P::PickingMode:
            s.pickingMode = static_cast<PickingMode>(v.keyword);
            break;
        case P::Color:
            s.color = v.color;
            break;
        case P::FontSize:
            s.fontSize = v.number;
            break;
        case P::FontFamily:
            s.fontFamily = v.text;
            break;
        case P::FontWeight:
            s.fontWeight = static_cast<FontWeight>(v.keyword);
            break;
        case P::TextOutlineColor:
            s.textOutlineColor = v.color;
            break;
        case P::TextOutlineWidth:
            s.textOutlineWidth = v.number;
            break;
        case P::WhiteSpace:
            s.whiteSpace = static_cast<WhiteSpace>(v.keyword);
            break;
        case P::TextAlign:
            s.textAlign = static_cast<TextAlign>(v.keyword);
            break;
        case P::VerticalAlign:
            s.verticalAlign = static_cast<VerticalAlign>(v.keyword);
            break;
        case P::Custom:
            // Custom properties share one id, so the name has to come from the declaration.
            s.SetCustom(d.customName, v.text);
            break;
        // The number of properties, not a property itself, so there is nothing to set.
        case P::Count:
            break;
    }
}

}  // namespace Engine::UI
