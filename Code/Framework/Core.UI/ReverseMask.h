#pragma once
// The sprite-UI image drawn only outside its mask (the tutorial's dark overlay with a hole for
// the button to press), under the name the scene data uses. The engine's inverted mask image
// draws and takes hits outside the hole without a material per frame.
#include "Engine/UI/SpriteUI/InvertedMaskImage.h"

namespace Framework::Core::UI {

class ReverseMask final : public Engine::UI::SpriteUI::InvertedMaskImage {
public:
    template <class V>
    void Fields(V& v) {
        InvertedMaskImage::Fields(v);
    }
};

}  // namespace Framework::Core::UI
