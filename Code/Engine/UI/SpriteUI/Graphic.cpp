/*
 * Gives graphics a default hit test against their rectangle, and a shared way to add a tinted
 * quad.
 */
#include "Engine/UI/SpriteUI/Graphic.h"

namespace Engine::UI::SpriteUI {

bool Graphic::Hit(Core::Vec2 local, Core::Vec2, const UiRect& rect) const {
    return rect.Contains(local);
}

void Graphic::Quad(const GraphicDraw& d, const UiRect& r, Core::Color c, Render::TextureId texture, Core::Vec2 uv0,
                   Core::Vec2 uv1, const Render::ClipRect& clip) {
    c.a *= d.alpha;
    if (c.a <= 0) return;
    d.list.SetState(texture, clip);
    // Corners run from the top left through the top right, in the graphic's y-up space.
    d.list.AddQuad(d.toDraw.Apply({r.x, r.y + r.height}), d.toDraw.Apply({r.x + r.width, r.y + r.height}),
                   d.toDraw.Apply({r.x + r.width, r.y}), d.toDraw.Apply({r.x, r.y}), c, uv0, uv1);
}

}  // namespace Engine::UI::SpriteUI
