/*
 * Scrolls by shifting the viewport's children by a clamped offset. Dragging, the wheel, ScrollTo
 * and size changes all go through SetVerticalValue, which clamps, applies the offset and raises
 * the change event. A drag is measured from the position and value stored at the press, so
 * rounding does not build up from move to move.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Document.h"

namespace Engine::UI {

ScrollView::ScrollView() {
    viewport = AddChild(std::make_unique<Element>());
    viewport->AddClass("scroll-view__viewport");
    viewport->Style().SetOverflow(Overflow::Hidden);
    viewport->Style().SetFlexGrow(1);
    viewport->Style().SetFlexShrink(1);
    content = viewport->AddChild(std::make_unique<Element>());
    content->AddClass("scroll-view__content");
    // Left and right tie the width to the viewport; bottom stays unset so the content can grow
    // taller than it.
    content->Style().SetPosition(Position::Absolute);
    content->Style().SetLeft(Length::Px(0));
    content->Style().SetRight(Length::Px(0));
    content->Style().SetTop(Length::Px(0));
    viewport->SetPickingMode(PickingMode::Ignore);
    content->SetPickingMode(PickingMode::Ignore);

    // The content or the view changing size may leave the value past the end.
    auto reclamp = [this](UiEvent&) { SetVerticalValue(value); };
    viewport->RegisterCallback(EventType::GeometryChanged, reclamp);
    content->RegisterCallback(EventType::GeometryChanged, reclamp);

    // The three pointer callbacks run on the way down to the target, so a press that lands on a
    // child can also start a drag.
    RegisterCallback(
        EventType::PointerDown,
        [this](UiEvent& e) {
            pressed = true;
            dragging = false;
            dragStartY = e.position.y;
            dragStartValue = value;
        },
        Phase::TrickleDown);
    RegisterCallback(
        EventType::PointerMove,
        [this](UiEvent& e) {
            if (!pressed) return;
            const float dy = e.position.y - dragStartY;
            // Once past the threshold the drag stays on, even if the pointer returns near its
            // start. The pending click is cancelled once, at the crossing.
            if (!dragging && std::fabs(dy) >= DragThreshold) {
                dragging = true;
                if (Document* d = GetDocument()) d->CancelClick();
            }
            // The content follows the pointer: from value 100, dragging 30 units down gives 70.
            if (dragging) SetVerticalValue(dragStartValue - dy);
        },
        Phase::TrickleDown);
    RegisterCallback(
        EventType::PointerUp, [this](UiEvent&) { pressed = dragging = false; }, Phase::TrickleDown);
    RegisterCallback(EventType::Wheel, [this](UiEvent& e) {
        SetVerticalValue(value + e.wheelDelta * WheelStep);
        e.StopPropagation();
    });
}

float ScrollView::MaxVerticalValue() const {
    // Content shorter than the view gives 0, so clamp gets a valid range.
    return std::max(0.0f, content->LayoutRect().height - viewport->LayoutRect().height);
}

void ScrollView::SetVerticalValue(float v) {
    // NaN would pass through the clamp and never compare equal to the stored value.
    if (std::isnan(v)) v = 0;
    v = std::clamp(v, 0.0f, MaxVerticalValue());
    // Size changes that leave the value in range end here, without an event.
    if (v == value) return;
    value = v;
    Apply();
    changed.Raise(value);
}

void ScrollView::Apply() {
    viewport->SetChildOffset({0, -value});
}

void ScrollView::ScrollTo(Element* element) {
    if (!element || !content->IsAncestorOf(element)) return;
    // The rectangles read below depend on layout, so the document is updated first.
    if (Document* d = GetDocument()) d->Update();
    // The element's top within the content, from the layout chain (transforms aside).
    float top = 0;
    for (const Element* e = element; e && e != content; e = e->Parent()) top += e->LayoutRect().y;
    const float bottom = top + element->LayoutRect().height;
    const float view = viewport->LayoutRect().height;
    // With view 200 and value 100, an element from 350 to 400 ends past 300, so the value becomes
    // 400 - 200 = 200. One already fully visible leaves it unchanged.
    float v = value;
    if (top < v || bottom - top > view)
        v = top;
    else if (bottom > v + view)
        v = bottom - view;
    SetVerticalValue(v);
}

}  // namespace Engine::UI
