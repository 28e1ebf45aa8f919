/*
 * Builds a small element tree and keeps one style value, the fill's width, in step with three
 * numbers. Each setter stores its number unclamped and then recomputes the width through
 * FillFraction, so the order in which range and value arrive does not affect the result.
 */
#include "Engine/UI/ProgressBar.h"

#include <cmath>

namespace Engine::UI {

ProgressBar::ProgressBar() {
    background = AddChild(std::make_unique<Element>(), SIZE_MAX);
    background->AddClass("progress-bar__background");
    fill = background->AddChild(std::make_unique<Element>(), SIZE_MAX);
    fill->AddClass("progress-bar__progress");
    // Pinned on three sides, so the width set by UpdateFill is all that varies.
    fill->Style().SetPosition(Position::Absolute);
    fill->Style().SetLeft(Length::Px(0));
    fill->Style().SetTop(Length::Px(0));
    fill->Style().SetBottom(Length::Px(0));
    title = static_cast<Label*>(background->AddChild(std::make_unique<Label>(), SIZE_MAX));
    title->AddClass("progress-bar__title");
    for (Element* e : {background, fill, static_cast<Element*>(title)}) e->SetPickingMode(PickingMode::Ignore);
    UpdateFill();
}

float ProgressBar::FillFraction() const {
    if (std::isnan(value) || std::isnan(low) || std::isnan(high)) return 0;
    // An empty range would divide by zero.
    if (high == low) return value > high ? 1.0f : 0.0f;
    // A reversed range works too: low 100, high 0, value 25 gives -75 / -100 = 0.75.
    const float f = (value - low) / (high - low);
    // Infinite inputs can still produce NaN here.
    return std::isnan(f) ? 0.0f : Core::Clamp01(f);
}

void ProgressBar::SetLowValue(float v) {
    low = v;
    UpdateFill();
}

void ProgressBar::SetHighValue(float v) {
    high = v;
    UpdateFill();
}

void ProgressBar::SetValue(float v) {
    value = v;
    UpdateFill();
}

void ProgressBar::UpdateFill() {
    fill->Style().SetWidth(Length::Percent(FillFraction() * 100.0f));
}

bool ProgressBar::SetAttribute(std::string_view attribute, std::string_view v) {
    if (attribute == "low-value") return SetLowValue(ParseFloat(v)), true;
    if (attribute == "high-value") return SetHighValue(ParseFloat(v)), true;
    if (attribute == "value") return SetValue(ParseFloat(v)), true;
    if (attribute == "title") return SetTitle(std::string(v)), true;
    return Element::SetAttribute(attribute, v);
}

}  // namespace Engine::UI
