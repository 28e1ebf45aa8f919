/*
 * Converts both ways between a value and a share of the range: Drag turns a pointer position into
 * a value, and UpdateDragger turns the value into the handle's position. Writes to the value after
 * construction end in SetValueWithoutNotify, which clamps and moves the handle; SetValue adds the
 * change event on top. Pointer input therefore notifies, while range changes and attributes do
 * not.
 */
#pragma once
// A horizontal slider over [low, high]: Slider for floats, SliderInt for whole numbers. A
// press or drag on it moves the value to the pointer. Inside: the track ("slider__tracker") and
// the handle ("slider__dragger", its left edge set to the value's share).
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "Engine/Core/Event.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"

namespace Engine::UI {

template <class T>
class BaseSlider : public Element {
public:
    BaseSlider(T low = 0, T high = 10) : low(low), high(high), value(low) {
        tracker = AddChild(std::make_unique<Element>());
        tracker->AddClass("slider__tracker");
        dragger = AddChild(std::make_unique<Element>());
        dragger->AddClass("slider__dragger");
        dragger->Style().SetPosition(Position::Absolute);
        for (Element* e : {tracker, dragger}) e->SetPickingMode(PickingMode::Ignore);
        RegisterCallback(EventType::PointerDown, [this](UiEvent& e) { Drag(e); });
        // Moves without a press are plain hovering and must not change the value.
        RegisterCallback(EventType::PointerMove, [this](UiEvent& e) {
            if (IsPressed()) Drag(e);
        });
        UpdateDragger();
    }
    std::string_view TypeName() const override { return std::is_integral_v<T> ? "SliderInt" : "Slider"; }

    T LowValue() const { return low; }
    T HighValue() const { return high; }
    void SetLowValue(T v) {
        low = v;
        // Clamps the current value into the new range, silently. Order matters: with the default
        // range 0 to 10, setting value 50 and then high 100 leaves the value at 10.
        SetValueWithoutNotify(value);
    }
    void SetHighValue(T v) {
        high = v;
        SetValueWithoutNotify(value);
    }
    T Value() const { return value; }
    void SetValue(T v) {
        const T before = value;
        SetValueWithoutNotify(v);
        // Compares after clamping, so dragging on past an end raises nothing more.
        if (value != before) changed.Raise(value);
    }
    // Sets (and clamps) the value without raising ValueChanged.
    void SetValueWithoutNotify(T v) {
        // The ends may be reversed, but std::clamp requires its lower bound not to exceed the
        // upper.
        const T lo = std::min(low, high), hi = std::max(low, high);
        // Clamping would let NaN through; integers have none, so the check is compiled only for
        // floats.
        if constexpr (std::is_floating_point_v<T>)
            if (std::isnan(v)) v = lo;
        value = std::clamp(v, lo, hi);
        UpdateDragger();
    }
    Core::Event<T>& ValueChanged() { return changed; }
    Element* Dragger() const { return dragger; }

    bool SetAttribute(std::string_view attribute, std::string_view v) override {
        auto parse = [&](std::string_view text) -> T {
            if constexpr (std::is_integral_v<T>)
                return ParseInt(text);
            else
                return ParseFloat(text);
        };
        if (attribute == "low-value") return SetLowValue(parse(v)), true;
        if (attribute == "high-value") return SetHighValue(parse(v)), true;
        // Goes around SetValue, so setting the attribute raises no event.
        if (attribute == "value") return SetValueWithoutNotify(parse(v)), true;
        return Element::SetAttribute(attribute, v);
    }

private:
    void Drag(UiEvent& e) {
        if (!EnabledInHierarchy()) return;
        const float width = LayoutRect().width;
        // Without a width there is no share to compute, and the division below would fail.
        if (width <= 0) return;
        // A pointer beyond either edge counts as that edge.
        const float share = Core::Clamp01(WorldToLocal(e.position).x / width);
        const float raw = static_cast<float>(low) + share * static_cast<float>(high - low);
        // Whole numbers round to the nearest: over 0 to 10 at width 200, x = 47 gives share 0.235,
        // raw 2.35 and value 2.
        if constexpr (std::is_integral_v<T>)
            SetValue(static_cast<T>(std::lround(raw)));
        else
            SetValue(raw);
    }
    void UpdateDragger() {
        const float span = static_cast<float>(high - low);
        // An empty range puts the handle at the left. With reversed ends both differences are
        // negative, so the share still runs from 0 at low to 1 at high.
        const float share = span == 0 ? 0.0f : Core::Clamp01(static_cast<float>(value - low) / span);
        dragger->Style().SetLeft(Length::Percent(share * 100.0f));
    }

    T low, high, value;
    Element* tracker;
    Element* dragger;
    Core::Event<T> changed;
};

using Slider = BaseSlider<float>;
using SliderInt = BaseSlider<int>;

}  // namespace Engine::UI
