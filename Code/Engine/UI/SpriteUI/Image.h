#pragma once
// A picture stretched over its rectangle (or fitted into it, centred, with preserveAspect),
// tinted by its colour. Without a picture it is a plain rectangle of its colour. SVG pictures
// are rendered at the rectangle's size in screen pixels.
#include "Engine/Render/Sprite.h"
#include "Engine/UI/SpriteUI/Graphic.h"

namespace Engine::UI::SpriteUI {

class Image : public Graphic {
public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite)("preserveAspect", preserveAspect);
    }

    Render::Sprite* GetSprite() const { return sprite; }
    void SetSprite(Render::Sprite* s) { sprite = s; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool p) { preserveAspect = p; }

    void Draw(const GraphicDraw& d) override;

protected:
    // The rectangle the picture covers (its own rectangle, or the fitted part) and its texture.
    bool Prepare(const GraphicDraw& d, UiRect& area, Render::TextureId& texture) const;

private:
    Render::Sprite* sprite = nullptr;
    bool preserveAspect = false;
};

}  // namespace Engine::UI::SpriteUI
