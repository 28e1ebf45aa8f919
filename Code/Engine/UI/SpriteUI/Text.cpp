/*
 * Draws text as one quad whose texture is rendered at screen pixel size. Draw converts the canvas
 * units to pixels, compares them and the other inputs with those of the last picture, renders and
 * uploads again only on a difference, then places the quad back in canvas units. The texture
 * belongs to the backend that made it, so a change of backend or the end of the object goes
 * through Discard.
 */
#include "Engine/UI/SpriteUI/Text.h"

#include <cmath>

#include "Engine/Core/Application.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/SpriteUI/FontLibrary.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"

namespace Engine::UI::SpriteUI {

namespace {

LineAlign LineOf(TextAlign a) {
    switch (a) {
        case TextAlign::UpperCenter:
        case TextAlign::MiddleCenter:
        case TextAlign::LowerCenter:
            return LineAlign::Center;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return LineAlign::Right;
        default:
            return LineAlign::Left;
    }
}

}  // namespace

Core::Color Text::DrawnColor() const {
    if (!material) return color;
    const Core::Color f = material->FaceColor();
    return {color.r * f.r, color.g * f.g, color.b * f.b, color.a * f.a};
}

void Text::Draw(const GraphicDraw& d) {
    const Core::Color color = DrawnColor();
    const Core::Color outlineColor = DrawnOutlineColor();
    // Font size 32 at canvas scale 1.5 gives 48 pixels. Comparing whole pixels means a tiny change
    // of scale need not render again.
    const int size = static_cast<int>(std::lround(fontSize * d.canvasScale));
    const int outline = static_cast<int>(std::lround(DrawnOutlineWidth() * d.canvasScale));
    const int wrapPx = wrap ? static_cast<int>(std::lround(d.rect.width * d.canvasScale)) : 0;
    const float rgb[6] = {color.r, color.g, color.b, outlineColor.r, outlineColor.g, outlineColor.b};
    const bool same = backend == &d.textures.Backend() && text == renderedText && fontPath == renderedFont &&
                      size == renderedSize && outline == renderedOutline && wrapPx == renderedWrap &&
                      alignment == renderedAlign && std::equal(rgb, rgb + 6, renderedRgb);
    if (!same) {
        renderedText = text;
        renderedFont = fontPath;
        renderedSize = size;
        renderedOutline = outline;
        renderedWrap = wrapPx;
        renderedAlign = alignment;
        std::copy(rgb, rgb + 6, renderedRgb);
        TextRaster style;
        style.fontPath = fontPath;
        style.pixelSize = size;
        // Rendered opaque; the text's alpha is applied to the quad below, which is why a fade
        // keeps the picture.
        style.fill = {color.r, color.g, color.b, 1};
        style.outline = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a};
        style.outlinePixels = outline;
        style.wrapPixels = wrapPx;
        style.align = LineOf(alignment);
        std::string error;
        // A failure is remembered with its inputs, so it is not tried again each frame until one
        // of them changes.
        failed = !FontLibrary::Instance().Render(style, text, raster, error);
        if (backend != &d.textures.Backend()) {
            // Has to come before the new backend is stored, because Discard hands over the old one
            // together with its texture.
            Discard();
            backend = &d.textures.Backend();
        }
        if (raster.width > 0 && raster.height > 0) {
            if (texture == Render::NoTexture)
                texture = backend->CreateTexture(raster);
            else
                backend->UpdateTexture(texture, raster);
        }
    }
    if (failed || raster.width <= 0 || texture == Render::NoTexture) return;

    // Back to canvas units: a picture 96 pixels wide at scale 1.5 takes 64 units.
    const float w = static_cast<float>(raster.width) / d.canvasScale;
    const float h = static_cast<float>(raster.height) / d.canvasScale;
    const UiRect& r = d.rect;
    const int a = static_cast<int>(alignment);
    // MiddleRight is 5, so column 2 and row 1.
    const int column = a % 3, row = a / 3;  // 0 left / upper, 1 centre / middle, 2 right / lower
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    Quad(d, {x, y, w, h}, {1, 1, 1, color.a}, texture);
}

void Text::Discard() {
    if (texture == Render::NoTexture) return;
    // If the system no longer exists, the id is simply dropped.
    if (auto* system = GetScene().App().FindGlobal<SpriteUISystem>()) system->DiscardTexture(backend, texture);
    texture = Render::NoTexture;
}

void Text::OnDestroyed() {
    Discard();
}

}  // namespace Engine::UI::SpriteUI
