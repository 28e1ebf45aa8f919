#pragma once
// Something the sprite UI draws in its object's rectangle (Image, Text). Its colour multiplies
// what it draws, and the alpha of every CanvasGroup above it multiplies that; with
// raycastTarget it takes pointer hits.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/SpriteUI/Affine2.h"

namespace Engine::Render {
class TextureCache;
}

namespace Engine::UI::SpriteUI {

// What a graphic needs to draw itself.
struct GraphicDraw {
    Render::DrawList& list;
    Render::TextureCache& textures;
    Affine2 toDraw;    // its own space to draw-list pixels (top-left, y down)
    Affine2 toCanvas;  // its own space to canvas units
    UiRect rect;       // its rectangle in its own space
    float alpha = 1;   // of the canvas groups above it
    float canvasScale = 1;
    int screenHeight = 0;
};

class Graphic : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("color", color)("raycastTarget", raycastTarget);
    }

    Core::Color GetColor() const { return color; }
    void SetColor(Core::Color c) { color = c; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool r) { raycastTarget = r; }

    virtual void Draw(const GraphicDraw& d) = 0;
    // Whether a point (in its own space, and the same point in canvas units) takes a hit.
    virtual bool Hit(Core::Vec2 local, Core::Vec2 canvasPoint, const UiRect& rect) const;

protected:
    // A quad over `r` (own space) with the colour times the group alpha.
    static void Quad(const GraphicDraw& d, const UiRect& r, Core::Color c, Render::TextureId texture,
                     Core::Vec2 uv0 = {0, 0}, Core::Vec2 uv1 = {1, 1}, const Render::ClipRect& clip = {});

    Core::Color color = Core::Color::White();
    bool raycastTarget = true;
};

}  // namespace Engine::UI::SpriteUI
