#pragma once
// A text look of the sprite UI, shared by labels as a data asset: a face colour that tints the
// label's own colour (white leaves it as it is), an outline colour and an outline width in
// canvas units (0 draws none). Buttons swap a label's look by state (an enabled and a disabled
// material), while the label keeps its own colour for what the screen sets per item.
#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Math.h"

namespace Engine::UI::SpriteUI {

class LabelMaterial : public Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("faceColor", faceColor)("outlineColor", outlineColor)("outlineWidth", outlineWidth);
    }

    Core::Color FaceColor() const { return faceColor; }
    void SetFaceColor(Core::Color c) { faceColor = c; }
    Core::Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Core::Color c) { outlineColor = c; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineWidth(float w) { outlineWidth = w; }

private:
    Core::Color faceColor = Core::Color::White();
    Core::Color outlineColor = Core::Color::Black();
    float outlineWidth = 0;
};

}  // namespace Engine::UI::SpriteUI
