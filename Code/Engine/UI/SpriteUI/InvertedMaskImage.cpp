/*
 * Cuts a hole into an image by clipping the same full quad to the bands around it, so the texture
 * is not distorted. Draw and Hit take the hole from the same helper in canvas units, which keeps
 * the visible hole and the tappable one in step. Without an active mask there is no hole, and it
 * acts as an ordinary image.
 */
#include "Engine/UI/SpriteUI/InvertedMaskImage.h"

#include <algorithm>

namespace Engine::UI::SpriteUI {

bool InvertedMaskImage::HoleInCanvas(UiRect& hole) const {
    if (!mask || !mask->Object().ActiveInHierarchy()) return false;
    Core::Vec2 c[4];
    mask->GetCanvasCorners(c);
    // A rotated or mirrored mask has its corners in another order, so the extremes are taken over
    // all four.
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    hole = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void InvertedMaskImage::Draw(const GraphicDraw& d) {
    UiRect area;
    Render::TextureId texture;
    if (!Prepare(d, area, texture)) return;
    UiRect hole;
    if (!HoleInCanvas(hole)) {
        Quad(d, area, color, texture);
        return;
    }
    // The hole in draw-list pixels (y down), then the four bands around it that cover the screen.
    const float s = d.canvasScale;
    const float left = hole.x * s, right = (hole.x + hole.width) * s;
    // At scale 1 on a 1920 high screen, a hole at y 400 and 200 high has its top at 1320 and its
    // bottom at 1520.
    const float top = static_cast<float>(d.screenHeight) - (hole.y + hole.height) * s;
    const float bottom = static_cast<float>(d.screenHeight) - hole.y * s;
    constexpr float Far = 1e6f;
    // The side bands span only the hole's height, so no two bands overlap and a translucent colour
    // is not blended twice.
    const Render::ClipRect bands[4] = {
        {-Far, -Far, 2 * Far, top + Far},       // above
        {-Far, bottom, 2 * Far, Far},           // below
        {-Far, top, left + Far, bottom - top},  // left
        {right, top, Far, bottom - top},        // right
    };
    for (const auto& band : bands)
        if (band.width > 0 && band.height > 0) Quad(d, area, color, texture, {0, 0}, {1, 1}, band);
}

bool InvertedMaskImage::Hit(Core::Vec2 local, Core::Vec2 canvasPoint, const UiRect& rect) const {
    if (!rect.Contains(local)) return false;
    UiRect hole;
    return !HoleInCanvas(hole) || !hole.Contains(canvasPoint);
}

}  // namespace Engine::UI::SpriteUI
