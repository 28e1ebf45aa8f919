/*
 * Turns one canvas's tree into draw calls or into a pointer hit. Emit and HitTest run the same
 * depth-first walk, so what is drawn last is also what is hit first. The walk carries the
 * rectangle, the map to canvas units, the alpha and the hit gate down from parent to child, and a
 * visitor handles the graphics on each object. Both start from Rect(), which depends on the scale
 * and so on the screen size set beforehand. The canvas is registered with the global system just
 * while it is enabled.
 */
#include "Engine/UI/SpriteUI/Canvas.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Graphic.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/SpriteUISystem.h"

namespace Engine::UI::SpriteUI {

namespace {

// Visits every active object of the tree in drawing order with its rectangle, its map to
// canvas space, the product of its groups' alpha and whether its groups let hits through.
template <class F>
void Walk(const Core::SceneObject& o, const UiRect& parentRect, const Affine2& parentToCanvas, float alpha, bool blocks,
          const UiRect* rootRect, F& visit) {
    // An inactive object ends the walk here, so its whole subtree is neither drawn nor hit.
    if (!o.ActiveInHierarchy()) return;
    UiRect rect = parentRect;
    Affine2 toCanvas = parentToCanvas;
    const RectTransform* rt = nullptr;
    const CanvasGroup* group = nullptr;
    for (const auto& c : o.Components()) {
        if (!rt) rt = dynamic_cast<const RectTransform*>(c.get());
        if (!group) group = dynamic_cast<const CanvasGroup*>(c.get());
    }
    // Only the canvas's own object gets a root rectangle; its own RectTransform, if it has one, is
    // then ignored. An object with neither keeps its parent's rectangle and map, so plain grouping
    // objects don't disturb the layout.
    if (rootRect) {
        rect = *rootRect;
        toCanvas = Affine2::Identity();
    } else if (rt) {
        Affine2 local;
        rt->Layout(parentRect, rect, local);
        toCanvas = parentToCanvas * local;
    }
    // A disabled group has no effect. Alpha and the gate are by-value parameters, so a change
    // reaches this object and its descendants but not its siblings. Groups at 0.5 and 0.4 give
    // 0.2, and once hits are blocked no deeper group can let them through again.
    if (group && group->IsActiveAndEnabled()) {
        alpha *= group->Alpha();
        blocks = blocks && group->BlocksRaycasts();
    }
    visit(o, rect, toCanvas, alpha, blocks);
    for (const auto& child : o.Children()) Walk(*child, rect, toCanvas, alpha, blocks, nullptr, visit);
}

}  // namespace

void Canvas::OnEnabled() {
    GetScene().App().Global<SpriteUISystem>().Add(this);
}

void Canvas::OnDisabled() {
    GetScene().App().Global<SpriteUISystem>().Remove(this);
}

void Canvas::SetScreenSize(int width, int height) {
    // At least one pixel, so the canvas rectangle is never empty.
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}

// With the default reference 1080 × 1920 and a 1080 × 2400 screen, sx is 1 and sy is 1.25: match
// 0.5 gives 1.125, Expand 1.25 and Shrink 1.
float Canvas::ScaleFactor() const {
    const float sx = static_cast<float>(screenWidth) / std::max(referenceResolution.x, 1.0f);
    const float sy = static_cast<float>(screenHeight) / std::max(referenceResolution.y, 1.0f);
    float s = scaleFactor;
    switch (scaleMode) {
        case CanvasScaleMode::ConstantPixelSize:
            s = scaleFactor;
            break;
        case CanvasScaleMode::MatchWidthOrHeight:
            s = sx + (sy - sx) * std::clamp(match, 0.0f, 1.0f);
            break;
        case CanvasScaleMode::Expand:
            s = std::max(sx, sy);
            break;
        case CanvasScaleMode::Shrink:
            s = std::min(sx, sy);
            break;
    }
    // Rect and ScreenToCanvas divide by the scale, so zero or negative factors are raised to a
    // small positive one.
    return s > 1e-4f ? s : 1e-4f;
}

UiRect Canvas::Rect() const {
    const float s = ScaleFactor();
    return {0, 0, static_cast<float>(screenWidth) / s, static_cast<float>(screenHeight) / s};
}

Core::Vec2 Canvas::CanvasToScreen(Core::Vec2 p) const {
    return p * ScaleFactor();
}

Core::Vec2 Canvas::ScreenToCanvas(Core::Vec2 p) const {
    return p / ScaleFactor();
}

bool Canvas::IsRoot() const {
    for (const Core::SceneObject* p = Object().Parent(); p; p = p->Parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Emit(Render::DrawList& list, Render::TextureCache& textures) const {
    if (!IsActiveAndEnabled()) return;
    const float s = ScaleFactor();
    // Flips y while scaling: draw y = screenHeight − s × canvas y, so canvas y 0 lands on the
    // bottom edge of the screen.
    const Affine2 canvasToDraw{s, 0, 0, -s, 0, static_cast<float>(screenHeight)};
    const UiRect root = Rect();
    auto visit = [&](const Core::SceneObject& o, const UiRect& rect, const Affine2& toCanvas, float alpha, bool) {
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsActiveAndEnabled()) continue;
            g->Draw(GraphicDraw{list, textures, canvasToDraw * toCanvas, toCanvas, rect, alpha, s, screenHeight});
        }
    };
    Walk(Object(), root, Affine2::Identity(), 1.0f, true, &root, visit);
}

Graphic* Canvas::HitTest(Core::Vec2 screen, Button** button) const {
    if (button) *button = nullptr;
    if (!IsActiveAndEnabled()) return nullptr;
    const Core::Vec2 point = ScreenToCanvas(screen);
    const UiRect root = Rect();
    Graphic* best = nullptr;
    auto visit = [&](const Core::SceneObject& o, const UiRect& rect, const Affine2& toCanvas, float, bool blocks) {
        if (!blocks) return;
        Affine2 inverse;
        bool inverted = false, invertible = false;
        for (const auto& c : o.Components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->RaycastTarget() || !g->IsActiveAndEnabled()) continue;
            // The graphics on one object share its map, so it is inverted at most once, and only
            // when one of them can take hits. A map without an inverse, such as a zero scale,
            // takes no hit.
            if (!inverted) {
                invertible = toCanvas.Inverse(inverse);
                inverted = true;
            }
            if (invertible && g->Hit(inverse.Apply(point), point, rect)) best = g;  // later ones lie on top
        }
    };
    Walk(Object(), root, Affine2::Identity(), 1.0f, true, &root, visit);
    if (best && button) {
        for (const Core::SceneObject* o = &best->Object(); o; o = o->Parent()) {
            // A disabled button is passed over and the search goes on upwards. Whether the button
            // is interactable is not checked here.
            if (auto* b = o->GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
                *button = b;
                break;
            }
            // Tested after the button lookup, so a button on the canvas's own object still counts
            // but nothing above it does.
            if (o == &Object()) break;
        }
    }
    return best;
}

}  // namespace Engine::UI::SpriteUI
