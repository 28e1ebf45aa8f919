/*
 * Breaks styled text into lines of positioned pieces, measures it and draws it into an RGBA image.
 * Layout parses the text into runs, cuts them into tokens and places these as pieces; Measure runs
 * Layout and keeps only the size, while Rasterize draws a finished layout and must get the style
 * it was made with. They reach fonts through Font, whose cache owns them and may close them all on
 * a later call, so a font pointer is used at once and not held. The caches of widths and sizes
 * rest on those fonts and are emptied along with them.
 */
#include "Engine/UI/TextEngine.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Core/Log.h"

namespace Engine::UI {

namespace {

// Counts the live engines, so that only one that finds it at zero tries to start SDL_ttf.
int g_ttfUsers = 0;

// The text is empty for newlines and sprites; run indexes the run vector that was tokenized, which
// must outlive the token's use.
struct Token {
    enum Kind { Word, Space, Newline, Sprite } kind;
    std::string text;
    int run;
};

// Appends to out without clearing it. A run "a \tb\n" gives the word "a", a space of two blanks,
// the word "b" and a newline. A word ends with its run, so one that changes style midway becomes
// several tokens, which Layout joins again.
void Tokenize(const std::vector<RichRun>& runs, std::vector<Token>& out) {
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const RichRun& run = runs[r];
        if (!run.sprite.empty()) {
            out.push_back({Token::Sprite, {}, r});
            continue;
        }
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                out.push_back({Token::Newline, {}, r});
                ++i;
            } else if (t[i] == ' ' || t[i] == '\t' || t[i] == '\r') {
                size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
                // Tabs and carriage returns become plain blanks one for one, because Layout and
                // Rasterize know a blank piece by its first character being ' '.
                out.push_back({Token::Space, std::string(j - i, ' '), r});
                i = j;
            } else {
                // Splitting at ASCII bytes cannot cut a UTF-8 character, since the bytes of a
                // multi-byte one are all 0x80 or above.
                size_t j = i;
                while (j < t.size() && t[j] != '\n' && t[j] != ' ' && t[j] != '\t' && t[j] != '\r') ++j;
                out.push_back({Token::Word, t.substr(i, j - i), r});
                i = j;
            }
        }
    }
}

// Clamps before the cast, which is undefined out of range, and rounds to nearest: 0.5 gives 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Straight-alpha "over" of one colour with coverage onto a pixel.
void Blend(uint8_t* px, Core::Color c, float coverage) {
    const float sa = c.a * coverage;
    // Also keeps oa above zero for the division below.
    if (sa <= 0) return;
    const float da = px[3] / 255.0f;
    // White at half coverage on a clear pixel gives oa 0.5 and channels 0.5 / 0.5 = 1, so the
    // pixel becomes 255, 255, 255, 128: the colour stays full and only alpha carries the coverage.
    const float oa = sa + da * (1 - sa);
    auto ch = [&](int i, float s) {
        const float d = px[i] / 255.0f;
        px[i] = ToByte((s * sa + d * da * (1 - sa)) / oa);
    };
    ch(0, c.r);
    ch(1, c.g);
    ch(2, c.b);
    px[3] = ToByte(oa);
}

}  // namespace

TextEngine::TextEngine(std::filesystem::path dataRoot, std::string defaultFont)
    : root(std::move(dataRoot)), defaultFont(std::move(defaultFont)) {
    // After a failed start the engine still works: Font returns null and the layout falls back to
    // estimated sizes.
    if (g_ttfUsers++ == 0 && !TTF_WasInit() && TTF_Init() != 0)
        Core::Log::Error("Text is not available: {}", TTF_GetError());
}

TextEngine::~TextEngine() {
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    // SDL_ttf stays initialised: other engines (and the window) may still use it.
    --g_ttfUsers;
}

// Colours are rounded to bytes, so shades too close to differ there share a key. Wrapping is left
// out: a caller that keys a drawn text by this must add the wrap width itself, as TextElement
// does.
std::string TextEngine::LookKey(const TextStyle& style) {
    auto colorKey = [](Core::Color c) {
        return std::to_string(std::lround(c.r * 255)) + "," + std::to_string(std::lround(c.g * 255)) + "," +
               std::to_string(std::lround(c.b * 255)) + "," + std::to_string(std::lround(c.a * 255));
    };
    return style.font + "|" + std::to_string(style.size) + "|" + (style.bold ? "b" : "n") + "|" +
           colorKey(style.color) + "|" + colorKey(style.outlineColor) + "|" + std::to_string(style.outlineWidth) + "|" +
           std::to_string(static_cast<int>(style.align)) + (style.rich ? "r" : "p");
}

// Null for an unknown name; Rasterize then draws the run in its plain colour.
const Gradient* TextEngine::FindGradient(const std::string& name) const {
    auto it = gradients.find(name);
    return it == gradients.end() ? nullptr : &it->second;
}

// Bold and outline are set on the TTF_Font itself, so each combination needs its own entry.
// Returns null when the file cannot be opened.
TTF_Font* TextEngine::Font(const std::string& path, int size, bool bold, int outline) {
    const std::string& p = path.empty() ? defaultFont : path;
    size = std::clamp(size, 1, 512);
    // Pieces in a row mostly share a font; this finds it without building a key, which copies the
    // path.
    if (last.valid && last.size == size && last.bold == bold && last.outline == outline && last.path == p)
        return last.font;
    const auto key = std::make_tuple(p, size, bold, outline);
    if (auto it = fonts.find(key); it != fonts.end()) {
        last = {p, size, outline, bold, it->second, true};
        return it->second;
    }
    // The remembered font may be among those closed below. The newly opened one is remembered only
    // at its next lookup.
    last.valid = false;
    // Sizes and names come from data; a cache that only grows would grow without end.
    if (fonts.size() >= 256) {
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
        missingLogged.clear();
        // A new font may be given a closed one's address; a font that could not be opened may
        // open now.
        std::fill(knownWidths.begin(), knownWidths.end(), KnownWidth{});
        recentKept = nextRecent = 0;
    }
    TTF_Font* f = TTF_WasInit() ? TTF_OpenFont((root / p).string().c_str(), size) : nullptr;
    if (!f) {
        // Logged once per path, however many sizes of it are asked for.
        if (!missingLogged[p]) Core::Log::Warning("Font {} cannot be opened: {}", p, TTF_GetError());
        missingLogged[p] = true;
    } else {
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A failure is kept as null too, so a missing file is not tried again at each call.
    fonts.emplace(key, f);
    return f;
}

// Width in whole pixels. Without a font it is estimated at 0.55 of the size per byte, so "abcd" at
// size 20 takes 44; a multi-byte character counts once for each byte.
int TextEngine::PieceWidth(TTF_Font* font, const std::string& text, float fallbackSize) {
    if (text.empty()) return 0;
    const auto fallback = [&] {
        return static_cast<int>(std::ceil(fallbackSize * 0.55f * static_cast<float>(text.size())));
    };
    if (!font) return fallback();
    KnownWidth* known = nullptr;
    if (text.size() <= sizeof KnownWidth::text) {
        // FNV-1a over the bytes, with the font's address folded in.
        uint64_t hash = 0xcbf29ce484222325ull ^ (reinterpret_cast<uintptr_t>(font) >> 4);
        for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        // Each text has one slot and overwrites whatever was there, so the font, length and bytes
        // are compared in full before a width is used.
        known = &knownWidths[(hash ^ (hash >> 29)) % KnownWidths];
        if (known->font == font && known->length == text.size() &&
            std::memcmp(known->text, text.data(), text.size()) == 0)
            return known->width;
    }
    int w = 0, h = 0;
    // Reads up to a terminating zero, hence the std::string parameter. A failed measure is not
    // kept.
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return fallback();
    if (known) {
        known->font = font;
        // The length is kept in one byte, so KnownWidth::text must not grow past 255 bytes.
        known->length = static_cast<uint8_t>(text.size());
        std::memcpy(known->text, text.data(), text.size());
        known->width = w;
    }
    return w;
}

// Replaces the contents of out, runs included: the pieces refer to runs by index, and Rasterize
// looks them up there. An empty text leaves no lines and a zero size.
void TextEngine::Layout(std::string_view text, const TextStyle& style, float maxWidth, TextLayout& out) {
    out.lines.clear();
    out.width = out.height = 0;
    if (style.rich) {
        RichText::Parse(text, out.runs, style.size);
    } else {
        out.runs.assign(1, RichRun{});
        out.runs[0].text.assign(text);
    }
    // Kept from one layout to the next (a layout never starts another).
    static thread_local std::vector<Token> tokens;
    tokens.clear();
    Tokenize(out.runs, tokens);
    if (tokens.empty()) return;
    if (!style.wrap || std::isnan(maxWidth)) maxWidth = Unbounded;

    // A run without a size of its own takes the style's, rounded to whole pixels and at least 1:
    // 12.5 becomes 13.
    auto runSize = [&](int r) {
        const float s = out.runs[r].size > 0 ? out.runs[r].size : style.size;
        return static_cast<int>(std::lround(std::max(1.0f, s)));
    };
    // Measured without the outline; Rasterize adds room for that around the whole text.
    auto runFont = [&](int r) { return Font(style.font, runSize(r), style.bold || out.runs[r].bold, 0); };
    auto lineSkip = [&](int r) {
        TTF_Font* f = runFont(r);
        return f ? static_cast<float>(TTF_FontLineSkip(f)) : std::ceil(runSize(r) * 1.2f);
    };
    auto ascent = [&](int r) {
        TTF_Font* f = runFont(r);
        return f ? static_cast<float>(TTF_FontAscent(f)) : std::ceil(runSize(r) * 0.9f);
    };

    TextLine line;
    float lineAscent = 0;
    // Gives an empty line its height, as for the middle line of "a\n\nb".
    int lastRun = tokens.front().run;
    // Closes the current line below the earlier ones and starts a new one. It does not reset x;
    // callers that go on must.
    auto finishLine = [&] {
        // Trailing blanks take no room.
        while (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text[0] == ' ' &&
               line.pieces.back().sprite.empty())
            line.pieces.pop_back();
        float h = 0, a = 0;
        for (const auto& p : line.pieces) {
            h = std::max(h, lineSkip(p.run));
            a = std::max(a, ascent(p.run));
        }
        if (line.pieces.empty()) {
            h = lineSkip(lastRun);
            a = ascent(lastRun);
        }
        // Taken from the last piece left, because x still counts the blanks just removed.
        line.width = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().width;
        line.height = h;
        line.y = out.height;
        // Puts all pieces on one baseline: beside an ascent of 16, a piece with an ascent of 10
        // starts 6 lower.
        for (auto& p : line.pieces) p.y = line.y + (a - ascent(p.run));
        out.width = std::max(out.width, line.width);
        out.height += h;
        out.lines.push_back(std::move(line));
        line = TextLine{};
        (void)lineAscent;
    };

    float x = 0;
    size_t i = 0;
    while (i < tokens.size()) {
        const Token& t = tokens[i];
        lastRun = t.run;
        if (t.kind == Token::Newline) {
            finishLine();
            x = 0;
            ++i;
            continue;
        }
        if (t.kind == Token::Space) {
            // Blanks at the start of the text or after a newline are dropped. Those before a
            // wrapped word stay on the line above, where finishLine trims them.
            if (!line.pieces.empty()) {
                TextPiece p;
                p.text = t.text;
                p.run = t.run;
                p.x = x;
                p.width = static_cast<float>(PieceWidth(runFont(t.run), t.text, runSize(t.run)));
                p.height = lineSkip(t.run);
                x += p.width;
                line.pieces.push_back(std::move(p));
            }
            ++i;
            continue;
        }
        // A word: fragments and sprites with no blank between them.
        size_t j = i;
        float wordWidth = 0;
        std::vector<TextPiece> word;
        // Gathers the whole word before placing it, since whether it fits depends on all its
        // fragments. Until then x counts from the word's start.
        while (j < tokens.size() && (tokens[j].kind == Token::Word || tokens[j].kind == Token::Sprite)) {
            TextPiece p;
            p.run = tokens[j].run;
            if (tokens[j].kind == Token::Sprite) {
                p.sprite = out.runs[p.run].sprite;
                p.width = p.height = static_cast<float>(runSize(p.run));
            } else {
                p.text = tokens[j].text;
                p.width = static_cast<float>(PieceWidth(runFont(p.run), p.text, runSize(p.run)));
                p.height = lineSkip(p.run);
            }
            p.x = wordWidth;
            wordWidth += p.width;
            word.push_back(std::move(p));
            ++j;
        }
        // Breaks only between words; a word wider than the box overflows on its own line.
        float lineEnd = x;
        // Steps back over trailing blanks to where the visible part of the line ends.
        for (auto it = line.pieces.rbegin();
             it != line.pieces.rend() && it->sprite.empty() && !it->text.empty() && it->text[0] == ' '; ++it)
            lineEnd -= it->width;
        // With maxWidth 100 and x at 60, a word 45 wide would reach 105 and moves to the next
        // line. The small slack keeps rounding from breaking a text whose box was sized to its own
        // width.
        if (!line.pieces.empty() && x + wordWidth > maxWidth + 0.01f && lineEnd > 0) {
            finishLine();
            x = 0;
        }
        for (auto& p : word) {
            p.x += x;
            line.pieces.push_back(std::move(p));
        }
        x += wordWidth;
        i = j;
    }
    // Closes the last line even when it is empty, so "a\n" is two lines high.
    finishLine();
}

// Returns the widest line's width and the total height, cut to maxHeight. The cut is applied after
// the lookup, so one kept measure serves any maxHeight. Colours, alignment and outline do not
// change the size and are not compared.
Core::Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float maxWidth, float maxHeight) {
    // The width a layout breaks lines at (as Layout takes it).
    const float breakAt = !style.wrap || std::isnan(maxWidth) ? Unbounded : maxWidth;
    const bool keepable = !text.empty() && text.size() <= sizeof RecentMeasure::text;
    if (keepable) {
        for (size_t i = 0; i < recentKept; ++i) {
            const RecentMeasure& m = recent[i];
            if (m.length == text.size() && m.maxWidth == breakAt && m.size == style.size && m.bold == style.bold &&
                m.wrap == style.wrap && m.rich == style.rich && std::memcmp(m.text, text.data(), text.size()) == 0 &&
                m.font == style.font)
                return {m.measured.x, std::min(m.measured.y, maxHeight)};
        }
    }
    Layout(text, style, breakAt, measured);
    if (keepable) {
        // Picked only after the layout, because opening a font there may empty these measures and
        // reset nextRecent.
        RecentMeasure& m = recent[nextRecent];
        nextRecent = (nextRecent + 1) % RecentMeasures;
        // With four slots, say, the count goes 1, 2, 3, then 4 as nextRecent wraps to 0, and max
        // holds it there while old entries are overwritten.
        recentKept = std::max(recentKept, nextRecent == 0 ? RecentMeasures : nextRecent);
        m.font = style.font;
        m.size = style.size;
        m.maxWidth = breakAt;
        m.bold = style.bold;
        m.wrap = style.wrap;
        m.rich = style.rich;
        m.length = static_cast<uint8_t>(text.size());
        std::memcpy(m.text, text.data(), text.size());
        m.measured = {measured.width, measured.height};
    }
    return {measured.width, std::min(measured.height, maxHeight)};
}

// Returns false, leaving out untouched, when the layout has no area or the image would exceed 8192
// pixels a side.
bool TextEngine::Rasterize(const TextLayout& layout, const TextStyle& style, Render::Image& out) {
    // An outline of 1.5 gives a pad of 2, making the image 4 larger each way. TextElement computes
    // the same pad to place sprites and the finished quad, so the two must agree.
    const int pad = static_cast<int>(std::ceil(std::max(0.0f, style.outlineWidth)));
    const int w = static_cast<int>(std::ceil(layout.width)) + 2 * pad;
    const int h = static_cast<int>(std::ceil(layout.height)) + 2 * pad;
    if (layout.width <= 0 || layout.height <= 0 || w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);

    // Must round as Layout does, or glyphs would be drawn at another size than they were placed
    // for.
    auto runSize = [&](int r) {
        const float s = layout.runs[r].size > 0 ? layout.runs[r].size : style.size;
        return static_cast<int>(std::lround(std::max(1.0f, s)));
    };
    auto draw = [&](TTF_Font* font, const std::string& text, int ox, int oy, auto&& colorAt) {
        if (!font || text.empty()) return;
        const SDL_Color white{255, 255, 255, 255};
        // Drawn in white because only the alpha is used, as coverage; the colour comes from
        // colorAt for each row.
        SDL_Surface* surf = TTF_RenderUTF8_Blended(font, text.c_str(), white);
        if (!surf) return;
        // In this format alpha is the top byte of each 32-bit value on any byte order, as the
        // shift by 24 below expects.
        SDL_Surface* conv = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surf);
        if (!conv) return;
        SDL_LockSurface(conv);
        for (int y = 0; y < conv->h; ++y) {
            const int ty = oy + y;
            // Glyphs may reach past the measured box; what falls outside the image is cut off.
            if (ty < 0 || ty >= h) continue;
            const uint32_t* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
            const Core::Color c = colorAt(ty);
            for (int x = 0; x < conv->w; ++x) {
                const int tx = ox + x;
                if (tx < 0 || tx >= w) continue;
                const float coverage = static_cast<float>(row[x] >> 24) / 255.0f;
                if (coverage > 0) Blend(&out.rgba[(static_cast<size_t>(ty) * w + tx) * 4], c, coverage);
            }
        }
        SDL_UnlockSurface(conv);
        SDL_FreeSurface(conv);
    };

    for (const TextLine& line : layout.lines) {
        const float shift = LineShift(layout, line, style.align);
        for (const TextPiece& p : line.pieces) {
            // Sprites are drawn by the element as separate pictures, and blanks leave no mark.
            if (!p.sprite.empty() || p.text.empty() || p.text[0] == ' ') continue;
            const RichRun& run = layout.runs[p.run];
            const bool bold = style.bold || run.bold;
            const int ox = pad + static_cast<int>(std::lround(p.x + shift));
            const int oy = pad + static_cast<int>(std::lround(p.y));
            if (pad > 0 && style.outlineColor.a > 0) {
                const Core::Color oc = style.outlineColor;
                // An outlined glyph surface is larger by pad on every side, so it starts pad
                // earlier to centre on the fill, which is drawn over it next.
                draw(Font(style.font, runSize(p.run), bold, pad), p.text, ox - pad, oy - pad, [&](int) { return oc; });
            }
            const Core::Color base = run.hasColor ? run.color : style.color;
            const Gradient* g = run.gradient.empty() ? nullptr : FindGradient(run.gradient);
            // The gradient spans the line, not the piece, so pieces of different sizes on one line
            // shade alike.
            const float top = pad + line.y, height = std::max(1.0f, line.height);
            draw(Font(style.font, runSize(p.run), bold, 0), p.text, ox, oy, [&](int y) {
                if (!g) return base;
                const Core::Color gc = Core::Color::Lerp(g->top, g->bottom, Core::Clamp01((y - top) / height));
                return Core::Color{base.r * gc.r, base.g * gc.g, base.b * gc.b, base.a * gc.a};
            });
        }
    }
    return true;
}

}  // namespace Engine::UI
