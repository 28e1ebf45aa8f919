#pragma once
// Fonts through SDL2_ttf, opened once per file and pixel size, and text rendered into RGBA
// pictures: the fill colour over an outline of the outline colour, lines wrapped at a width
// (0: only at line breaks) and aligned left, centred or right. A font that cannot be opened is
// reported once.
#include <map>
#include <string>
#include <utility>

#include "Engine/Core/Math.h"
#include "Engine/Render/IRenderBackend.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI::SpriteUI {

enum class LineAlign { Left, Center, Right };

struct TextRaster {
    std::string fontPath;
    int pixelSize = 24;
    Core::Color fill = Core::Color::White();
    Core::Color outline = Core::Color::Black();
    int outlinePixels = 0;
    int wrapPixels = 0;
    LineAlign align = LineAlign::Left;
};

class FontLibrary {
public:
    static FontLibrary& Instance();

    // Null when the file cannot be opened.
    TTF_Font* Open(const std::string& path, int pixelSize);
    // False (with the reason) when the font cannot be opened; an empty text gives an empty
    // picture and true.
    bool Render(const TextRaster& style, const std::string& text, Render::Image& out, std::string& error);

    ~FontLibrary();

private:
    FontLibrary() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::map<std::string, bool> reported;
    bool initialised = false;
};

}  // namespace Engine::UI::SpriteUI
