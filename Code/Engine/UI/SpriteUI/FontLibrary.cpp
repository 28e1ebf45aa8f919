/*
 * Renders text into straight-alpha RGBA pictures and keeps each opened font until the library is
 * destroyed. Render gets its font from Open, draws the fill, and if an outline is wanted draws the
 * same text again with the outline set and lays the fill over it. Alignment and outline are state
 * on the cached font, which all styles of that file and size share, so Render sets the first on
 * each call and resets the second after use.
 */
#include "Engine/UI/SpriteUI/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Engine/Core/Log.h"

namespace Engine::UI::SpriteUI {

namespace {

SDL_Color ToSdl(Core::Color c) {
    // Clamped before rounding, as a channel above 1 would not fit in a byte.
    const auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

bool ToImage(SDL_Surface* s, Render::Image& out) {
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, the order Over
    // and the picture use.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch can be larger than width × 4, while the picture
    // has no padding.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(
            out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
            static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// `top` over `bottom` (straight alpha), `top` placed at (dx, dy).
void Over(Render::Image& bottom, const Render::Image& top, int dx, int dy) {
    for (int y = 0; y < top.height; ++y) {
        const int by = y + dy;
        if (by < 0 || by >= bottom.height) continue;
        for (int x = 0; x < top.width; ++x) {
            const int bx = x + dx;
            if (bx < 0 || bx >= bottom.width) continue;
            const uint8_t* t = &top.rgba[(static_cast<size_t>(y) * top.width + x) * 4];
            uint8_t* b = &bottom.rgba[(static_cast<size_t>(by) * bottom.width + bx) * 4];
            const float ta = t[3] / 255.0f, ba = b[3] / 255.0f;
            // The colours are weighted by alpha and divided by the result's alpha, as they are not
            // premultiplied. A top of 200 at alpha 0.4 over a bottom of 100 at alpha 0.2 gives
            // alpha 0.52 and (80 + 12) / 0.52, about 177. Where both are clear, the division is
            // avoided and the colour is 0.
            const float a = ta + ba * (1 - ta);
            for (int c = 0; c < 3; ++c)
                b[c] = a > 0 ? static_cast<uint8_t>(std::lround((t[c] * ta + b[c] * ba * (1 - ta)) / a)) : 0;
            b[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    }
}

}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit; failed opens are stored as null and skipped.
    for (auto& [key, font] : fonts)
        if (font) TTF_CloseFont(font);
    fonts.clear();
    if (initialised) TTF_Quit();
}

TTF_Font* FontLibrary::Open(const std::string& path, int pixelSize) {
    // Started on the first use; a failed start leaves the flag unset, so the next call tries
    // again.
    if (!initialised) {
        if (TTF_Init() != 0) {
            Core::Log::Error("Fonts unavailable: {}", TTF_GetError());
            return nullptr;
        }
        initialised = true;
    }
    const auto key = std::make_pair(path, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    // Keyed by path alone, so a bad file asked for in several sizes is logged once.
    if (!f && !reported[path]) {
        reported[path] = true;
        Core::Log::Warning("Font not opened: {}: {}", path, TTF_GetError());
    }
    fonts[key] = f;  // a failure is remembered too, so it is not retried every frame
    return f;
}

bool FontLibrary::Render(const TextRaster& style, const std::string& text, Render::Image& out, std::string& error) {
    TTF_Font* font = Open(style.fontPath, std::max(style.pixelSize, 1));
    if (!font) {
        error = style.fontPath + ": the font cannot be opened";
        return false;
    }
    // Cleared only once the font is there; when it cannot be opened, the caller's picture stays as
    // it was.
    out = {};
    if (text.empty()) return true;
    TTF_SetFontWrappedAlign(font, style.align == LineAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == LineAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                    : TTF_WRAPPED_ALIGN_LEFT);
    const Uint32 wrap = static_cast<Uint32>(std::max(style.wrapPixels, 0));
    SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(style.fill), wrap);
    if (!fill) {
        error = TTF_GetError();
        return false;
    }
    Render::Image fillImage;
    const bool ok = ToImage(fill, fillImage);
    SDL_FreeSurface(fill);
    if (!ok) {
        error = SDL_GetError();
        return false;
    }
    if (style.outlinePixels <= 0) {
        out = std::move(fillImage);
        return true;
    }
    TTF_SetFontOutline(font, style.outlinePixels);
    SDL_Surface* outline = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), ToSdl(style.outline), wrap);
    // Reset before any return, or the next fill drawn with this cached font would come out as an
    // outline.
    TTF_SetFontOutline(font, 0);
    if (!outline || !ToImage(outline, out)) {
        if (outline) SDL_FreeSurface(outline);
        out = std::move(fillImage);
        return true;  // no outline rather than no text
    }
    SDL_FreeSurface(outline);
    // The outline spreads outlinePixels beyond the glyphs on each side, so the fill moves in by as
    // much: with 3 it goes to (3, 3).
    Over(out, fillImage, style.outlinePixels, style.outlinePixels);
    return true;
}

}  // namespace Engine::UI::SpriteUI
