/*
 * Draws a picture as one tinted quad, after Prepare has settled the area it covers and the texture
 * to use. Prepare also serves derived images that draw the same area in another way.
 */
#include "Engine/UI/SpriteUI/Image.h"

#include <cmath>
#include <string_view>

#include "Engine/Render/TextureCache.h"

namespace Engine::UI::SpriteUI {

bool Image::Prepare(const GraphicDraw& d, UiRect& area, Render::TextureId& texture) const {
    area = d.rect;
    texture = Render::NoTexture;
    // True without a texture: the quad is then a plain coloured rectangle. False, further down,
    // means there is a sprite but no texture for it, and nothing is drawn.
    if (!sprite) return true;
    const std::string_view path = sprite->Path();
    const bool svg = path.size() > 4 && path.substr(path.size() - 4) == ".svg";
    Render::TextureInfo natural = d.textures.Get(sprite);
    if (natural.id == Render::NoTexture) return false;
    if (preserveAspect && natural.width > 0 && natural.height > 0 && area.width > 0 && area.height > 0) {
        const float aspect = static_cast<float>(natural.width) / static_cast<float>(natural.height);
        // A 200 × 100 picture (aspect 2) in a 300 × 100 area (ratio 3) becomes 200 wide and moves
        // right by 50.
        if (area.width / area.height > aspect) {
            const float w = area.height * aspect;
            area.x += (area.width - w) * 0.5f;
            area.width = w;
        } else {
            const float h = area.width / aspect;
            area.y += (area.height - h) * 0.5f;
            area.height = h;
        }
    }
    texture = natural.id;
    if (svg) {
        // Sharp at the size it is shown (layout size; a tweened scale does not re-render it).
        const int w = static_cast<int>(std::lround(area.width * d.canvasScale));
        const int h = static_cast<int>(std::lround(area.height * d.canvasScale));
        if (w > 0 && h > 0 && (w != natural.width || h != natural.height)) {
            const Render::TextureInfo sized = d.textures.Get(sprite, w, h);
            // If the sized version is not available, the natural one stays in use.
            if (sized.id != Render::NoTexture) texture = sized.id;
        }
    }
    return true;
}

void Image::Draw(const GraphicDraw& d) {
    UiRect area;
    Render::TextureId texture;
    if (Prepare(d, area, texture)) Quad(d, area, color, texture);
}

}  // namespace Engine::UI::SpriteUI
