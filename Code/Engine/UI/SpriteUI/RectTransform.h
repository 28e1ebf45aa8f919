#pragma once
// The anchored rectangle of the sprite UI, on every scene object of a canvas's tree.
//
// Inside its parent's rectangle P, the anchors pick two points (anchorMin and anchorMax, each
// 0..1 across P); the rectangle's size is the distance between them plus sizeDelta; its pivot
// (0..1 across its own rectangle) sits at the point `pivot` of the way between the two anchor
// points, moved by anchoredPosition. With both anchors on one point, sizeDelta is simply the
// size. Units are canvas units, y up. The object's transform adds its local scale and z
// rotation about the pivot, and `turnY` turns the rectangle about its vertical axis: it is drawn
// squashed horizontally by cos(turnY), mirrored past 90 degrees (card flips).
//
// An object of the tree without a RectTransform passes its parent's rectangle through.
//
// The class is Engine::UI::RectTransform, not in the SpriteUI namespace of its folder: the
// game's contracts name the sprite UI's rectangle by that name (see docs/ARCHITECTURE.md).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/SpriteUI/Affine2.h"

namespace Engine::UI {

namespace SpriteUI {
class Canvas;
}

class RectTransform : public Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("anchoredPosition", anchoredPosition)(
            "sizeDelta", sizeDelta)("turnY", turnY);
    }

    Core::Vec2 AnchorMin() const { return anchorMin; }
    Core::Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Core::Vec2 min, Core::Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    Core::Vec2 Pivot() const { return pivot; }
    void SetPivot(Core::Vec2 p) { pivot = p; }
    Core::Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Core::Vec2 p) { anchoredPosition = p; }
    Core::Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Core::Vec2 s) { sizeDelta = s; }
    float TurnY() const { return turnY; }
    void SetTurnY(float degrees) { turnY = degrees; }

    // The rectangle in its own space (the pivot at the origin).
    SpriteUI::UiRect Rect() const;
    Core::Vec2 Size() const;
    // Sets sizeDelta so the rectangle has this size with the current anchors.
    void SetSize(Core::Vec2 size);
    // Its own space to canvas space (canvas units, origin at the screen's bottom-left).
    SpriteUI::Affine2 LocalToCanvas() const;
    // The pivot in canvas space; setting it moves anchoredPosition.
    Core::Vec2 CanvasPosition() const;
    void SetCanvasPosition(Core::Vec2 p);
    // The corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    void GetCanvasCorners(Core::Vec2 out[4]) const;
    // The root canvas it lays out in (null outside one).
    SpriteUI::Canvas* GetCanvas() const;

    // Lays this rectangle out in a parent rectangle: its own rectangle and its map to the
    // parent's space.
    void Layout(const SpriteUI::UiRect& parent, SpriteUI::UiRect& rect, SpriteUI::Affine2& toParent) const;

private:
    // The parent's rectangle and its map to canvas space.
    void ParentSpace(SpriteUI::UiRect& rect, SpriteUI::Affine2& toCanvas) const;

    Core::Vec2 anchorMin{0.5f, 0.5f};
    Core::Vec2 anchorMax{0.5f, 0.5f};
    Core::Vec2 pivot{0.5f, 0.5f};
    Core::Vec2 anchoredPosition{};
    Core::Vec2 sizeDelta{100, 100};
    float turnY = 0;
};

}  // namespace Engine::UI
