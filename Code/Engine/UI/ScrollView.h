#pragma once
// A vertically scrolling box: a viewport ("scroll-view__viewport", clipping) around the
// content container ("scroll-view__content"), which receives the children added to the scroll
// view. The vertical value is the content's offset in panel units, 0 at the top, clamped to
// what the content exceeds the viewport by. Dragging and the wheel scroll it.
#include "Engine/Core/Event.h"
#include "Engine/UI/Element.h"

namespace Engine::UI {

class ScrollView : public Element {
public:
    ScrollView();
    std::string_view TypeName() const override { return "ScrollView"; }
    Element* ContentContainer() override { return content; }
    Element* Viewport() const { return viewport; }

    float VerticalValue() const { return value; }
    void SetVerticalValue(float v);
    float MaxVerticalValue() const;
    Core::Event<float>& VerticalValueChanged() { return changed; }
    // Scrolls the least that shows the whole element (its top when it is taller than the view).
    void ScrollTo(Element* element);

    // Pixels of drag before a press becomes a scroll rather than a click.
    static constexpr float DragThreshold = 8;
    static constexpr float WheelStep = 40;

private:
    void Apply();
    Element* viewport;
    Element* content;
    float value = 0;
    bool dragging = false, pressed = false;
    float dragStartY = 0, dragStartValue = 0;
    Core::Event<float> changed;
};

}  // namespace Engine::UI
