#pragma once
// An image drawn everywhere in its rectangle except inside its mask's rectangle: a dark
// overlay with a hole (the tutorial's tap mask). It takes pointer hits only outside the hole,
// so taps through the hole reach what lies beneath. The hole is the mask's bounding box on
// screen; the image is drawn four times, each clipped to one band around it.
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"

namespace Engine::UI::SpriteUI {

class InvertedMaskImage : public Image {
public:
    template <class V>
    void Fields(V& v) {
        Image::Fields(v);
        v("mask", mask);
    }

    RectTransform* Mask() const { return mask; }
    void SetMask(RectTransform* m) { mask = m; }

    void Draw(const GraphicDraw& d) override;
    bool Hit(Core::Vec2 local, Core::Vec2 canvasPoint, const UiRect& rect) const override;

private:
    bool HoleInCanvas(UiRect& hole) const;

    RectTransform* mask = nullptr;
};

}  // namespace Engine::UI::SpriteUI
