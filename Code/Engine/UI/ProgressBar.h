#pragma once
// A bar filled in proportion to its value between low and high. The value is kept as given;
// what is drawn is clamped to the range, and NaN draws an empty bar. Inside: a background
// ("progress-bar__background") holding the fill ("progress-bar__progress", its width set to the
// filled share) and the title ("progress-bar__title").
#include <string>

#include "Engine/UI/TextElement.h"

namespace Engine::UI {

class ProgressBar : public Element {
public:
    ProgressBar();
    std::string_view TypeName() const override { return "ProgressBar"; }

    float LowValue() const { return low; }
    float HighValue() const { return high; }
    float Value() const { return value; }
    void SetLowValue(float v);
    void SetHighValue(float v);
    void SetValue(float v);
    const std::string& Title() const { return title->Text(); }
    void SetTitle(std::string t) { title->SetText(std::move(t)); }
    // The drawn share of the bar, 0..1.
    float FillFraction() const;
    Element* Fill() const { return fill; }
    Label* TitleLabel() const { return title; }

    bool SetAttribute(std::string_view attribute, std::string_view value) override;

private:
    void UpdateFill();
    float low = 0, high = 100, value = 0;
    Element* background;
    Element* fill;
    Label* title;
};

}  // namespace Engine::UI
