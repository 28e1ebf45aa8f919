#pragma once
// Fonts and text through SDL2_ttf (which needs no window): one font per file, pixel size,
// weight and outline; measurement, line breaking on blanks, and rasterising laid-out text into
// RGBA pixels with its colours, gradients and outline baked in.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/UI/ComputedStyle.h"
#include "Engine/UI/RichText.h"

struct _TTF_Font;

namespace Engine::UI {

struct TextStyle {
    std::string font;  // a path below the data folder; empty: the default font
    float size = 16;
    bool bold = false;
    Core::Color color = Core::Color::Black();
    Core::Color outlineColor = Core::Color::Clear();
    float outlineWidth = 0;
    bool wrap = true;
    bool rich = true;
    TextAlign align = TextAlign::Left;
};

struct TextPiece {
    std::string text;
    std::string sprite;
    float x = 0, y = 0;  // top-left, relative to the text block
    float width = 0, height = 0;
    int run = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float y = 0, width = 0, height = 0;
};

struct TextLayout {
    std::vector<RichRun> runs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;
};

struct Gradient {
    Core::Color top, bottom;
};

class TextEngine {
public:
    explicit TextEngine(std::filesystem::path dataRoot, std::string defaultFont = "Fonts/DejaVuSans.ttf");
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    // Size of the text wrapped to maxWidth (when wrapping), its height capped at maxHeight.
    Core::Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded,
                       float maxHeight = Unbounded);
    void Layout(std::string_view text, const TextStyle& style, float maxWidth, TextLayout& out);
    // Pixels of a layout made at the rasterising size; false when there is nothing to draw.
    bool Rasterize(const TextLayout& layout, const TextStyle& style, Render::Image& out);

    // How far a line moves right in its block for the alignment.
    static float LineShift(const TextLayout& layout, const TextLine& line, TextAlign align) {
        return align == TextAlign::Center  ? (layout.width - line.width) * 0.5f
               : align == TextAlign::Right ? layout.width - line.width
                                           : 0.0f;
    }
    // Everything of a style that changes a rasterised text's pixels, as a text: the key of a
    // shared texture together with the text itself.
    static std::string LookKey(const TextStyle& style);

    void RegisterGradient(const std::string& name, Gradient g) { gradients[name] = g; }
    const Gradient* FindGradient(const std::string& name) const;
    const std::string& DefaultFont() const { return defaultFont; }

private:
    _TTF_Font* Font(const std::string& path, int size, bool bold, int outline);
    int PieceWidth(_TTF_Font* font, const std::string& text, float fallbackSize);

    std::filesystem::path root;
    std::string defaultFont;
    std::map<std::tuple<std::string, int, bool, int>, _TTF_Font*> fonts;
    // The last font asked for: a layout asks for the same one for every word.
    struct LastFont {
        std::string path;
        int size = 0, outline = 0;
        bool bold = false;
        _TTF_Font* font = nullptr;
        bool valid = false;
    } last;
    // Measuring keeps its layout's buffers from one text to the next.
    TextLayout measured;
    // Widths of short words already shaped, by font and text: a counter's digits and the same
    // labels come back every frame, and shaping a word costs far more than finding it here.
    // Direct-mapped and fixed in size, so it allocates nothing; emptied with the fonts.
    struct KnownWidth {
        _TTF_Font* font = nullptr;
        uint8_t length = 0;
        char text[27] = {};
        int width = 0;
    };
    static constexpr size_t KnownWidths = 1024;
    std::vector<KnownWidth> knownWidths = std::vector<KnownWidth>(KnownWidths);
    // The last few short texts measured, with all of their style a measure reads: a changed
    // label is measured when its change is checked and again by the layout that follows.
    struct RecentMeasure {
        std::string font;
        float size = 0, maxWidth = 0;
        bool bold = false, wrap = false, rich = false;
        uint8_t length = 0;
        char text[31] = {};
        Core::Vec2 measured;
    };
    static constexpr size_t RecentMeasures = 4;
    RecentMeasure recent[RecentMeasures];
    size_t nextRecent = 0;
    size_t recentKept = 0;
    std::map<std::string, bool> missingLogged;
    std::map<std::string, Gradient> gradients;
};

}  // namespace Engine::UI
