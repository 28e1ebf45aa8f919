/*
 * Places a rectangle from its anchors, pivot and offsets inside its parent's rectangle, and maps
 * its own space to canvas units. Layout does one level; ParentSpace climbs to the root canvas and
 * composes the levels on the way back. Nothing is cached, so each query sees the current values
 * but costs a walk up the tree. In its own space the pivot is the origin.
 */
#include "Engine/UI/SpriteUI/RectTransform.h"

#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/SpriteUI/Canvas.h"

namespace Engine::UI {

using SpriteUI::Affine2;
using SpriteUI::UiRect;

namespace {

const SpriteUI::Canvas* RootCanvasOn(const Core::SceneObject& o) {
    const auto* c = o.GetComponent<SpriteUI::Canvas>();
    return c && c->IsRoot() ? c : nullptr;
}

}  // namespace

void RectTransform::Layout(const UiRect& p, UiRect& rect, Affine2& toParent) const {
    const Core::Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Core::Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    // sizeDelta is added to the span between the anchors. Anchors 0 and 1 across a parent 1000
    // wide with sizeDelta −40 give 960; equal anchors make sizeDelta the size itself.
    const Core::Vec2 size{aMax.x - aMin.x + sizeDelta.x, aMax.y - aMin.y + sizeDelta.y};
    const Core::Vec2 reference{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Core::Transform& t = GetTransform();
    const Core::Vec3 s = t.LocalScale();
    // turnY is shown as a flat narrowing of the width: 60 degrees halves it, and beyond 90 the
    // cosine turns negative and mirrors it.
    toParent =
        Affine2::TRS(reference + anchoredPosition, t.LocalRotationZ(), {s.x * std::cos(turnY * Core::Deg2Rad), s.y});
}

void RectTransform::ParentSpace(UiRect& rect, Affine2& toCanvas) const {
    // Ancestors without a RectTransform are stepped over, as the canvas's walk does when drawing.
    // A canvas inside another is not a root, so its own RectTransform is used like any other.
    for (const Core::SceneObject* p = Object().Parent(); p; p = p->Parent()) {
        if (const auto* canvas = RootCanvasOn(*p)) {
            rect = canvas->Rect();
            toCanvas = Affine2::Identity();
            return;
        }
        if (const auto* rt = p->GetComponent<RectTransform>()) {
            UiRect parentRect;
            Affine2 parentToCanvas;
            rt->ParentSpace(parentRect, parentToCanvas);
            Affine2 local;
            rt->Layout(parentRect, rect, local);
            toCanvas = parentToCanvas * local;
            return;
        }
    }
    // With no root canvas above, the parent is an empty rectangle at the origin, and anchors add
    // nothing.
    rect = {};
    toCanvas = Affine2::Identity();
}

UiRect RectTransform::Rect() const {
    if (const auto* canvas = RootCanvasOn(Object())) return canvas->Rect();
    UiRect parent, rect;
    Affine2 toCanvas, local;
    ParentSpace(parent, toCanvas);
    Layout(parent, rect, local);
    return rect;
}

Core::Vec2 RectTransform::Size() const {
    const UiRect r = Rect();
    return {r.width, r.height};
}

void RectTransform::SetSize(Core::Vec2 size) {
    UiRect parent;
    Affine2 toCanvas;
    ParentSpace(parent, toCanvas);
    // Solves Layout's size for sizeDelta: a width of 960 in a parent 1000 wide with anchors 0 and
    // 1 gives −40. The result holds for the parent's present size; with stretched anchors the size
    // still follows the parent.
    sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parent.width,
                 size.y - (anchorMax.y - anchorMin.y) * parent.height};
}

Affine2 RectTransform::LocalToCanvas() const {
    if (RootCanvasOn(Object())) return Affine2::Identity();
    UiRect parent, rect;
    Affine2 toCanvas, local;
    ParentSpace(parent, toCanvas);
    Layout(parent, rect, local);
    return toCanvas * local;
}

Core::Vec2 RectTransform::CanvasPosition() const {
    return LocalToCanvas().Apply({0, 0});
}

void RectTransform::SetCanvasPosition(Core::Vec2 p) {
    UiRect parent, rect;
    Affine2 toCanvas, local, inverse;
    ParentSpace(parent, toCanvas);
    Layout(parent, rect, local);
    // A parent chain flattened to zero scale has no inverse, and the position is left unchanged.
    if (!toCanvas.Inverse(inverse)) return;
    const Core::Vec2 q = inverse.Apply(p);
    // The local translation is where the pivot now lies in the parent's space, so only the
    // difference is added: from x 100 to 120 adds 20, whatever the anchors are.
    anchoredPosition += Core::Vec2{q.x - local.tx, q.y - local.ty};
}

void RectTransform::GetCanvasCorners(Core::Vec2 out[4]) const {
    const UiRect r = Rect();
    const Affine2 m = LocalToCanvas();
    // From the bottom left by way of the top left, as seen before any rotation or mirroring.
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

SpriteUI::Canvas* RectTransform::GetCanvas() const {
    for (const Core::SceneObject* o = &Object(); o; o = o->Parent())
        if (auto* c = o->GetComponent<SpriteUI::Canvas>(); c && c->IsRoot()) return c;
    return nullptr;
}

}  // namespace Engine::UI
