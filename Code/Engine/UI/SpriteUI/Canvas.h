#pragma once
// The root of a screen of the sprite UI: it covers the whole screen, in canvas units of
// screen pixels / ScaleFactor() (see CanvasScaleMode), origin at the bottom-left, y up. Its
// scene object's children are drawn in hierarchy order (later siblings and children on top);
// canvases are drawn by sortingOrder, lowest first. A canvas inside another counts as a plain
// rectangle of the outer one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/SpriteUI/Affine2.h"
#include "Engine/UI/SpriteUI/CanvasScaleMode.h"

namespace Engine::Render {
class DrawList;
class TextureCache;
}  // namespace Engine::Render

namespace Engine::UI::SpriteUI {

class Graphic;
class Button;

class Canvas : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("scaleMode", scaleMode)("referenceResolution", referenceResolution)("match", match)(
            "scaleFactor", scaleFactor)("sortingOrder", sortingOrder);
    }

    CanvasScaleMode ScaleMode() const { return scaleMode; }
    void SetScaleMode(CanvasScaleMode m) { scaleMode = m; }
    Core::Vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Core::Vec2 r) { referenceResolution = r; }
    float Match() const { return match; }
    void SetMatch(float m) { match = m; }
    void SetScaleFactor(float f) { scaleFactor = f; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The screen it covers, in pixels (the sprite UI pass sets it every frame).
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    float ScaleFactor() const;
    // The canvas rectangle in canvas units: (0, 0) to screen size / scale.
    UiRect Rect() const;
    // Canvas units to screen pixels (bottom-left origin, y up) and back.
    Core::Vec2 CanvasToScreen(Core::Vec2 p) const;
    Core::Vec2 ScreenToCanvas(Core::Vec2 p) const;
    // Not inside another canvas.
    bool IsRoot() const;

    // Draws the tree into a draw list (pixels from the top-left, y down).
    void Emit(Render::DrawList& list, Render::TextureCache& textures) const;
    // The topmost graphic under a screen point that takes pointer hits, or null; `button` gets
    // the button that graphic belongs to (the nearest one on it or above it), if any.
    Graphic* HitTest(Core::Vec2 screen, Button** button = nullptr) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    Core::Vec2 referenceResolution{1080, 1920};
    float match = 0;
    float scaleFactor = 1;
    int sortingOrder = 0;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace Engine::UI::SpriteUI
