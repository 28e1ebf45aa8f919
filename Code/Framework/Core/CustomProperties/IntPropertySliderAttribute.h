#pragma once
// An editor hint for integer sliders: range and colour. It has no effect in the game.
#include <cstdint>

#include "Engine/Core/Math.h"

namespace Framework::Core::CustomProperties {

struct IntPropertySliderAttribute {
    IntPropertySliderAttribute(int32_t minValue, int32_t maxValue, float r, float g, float b)
        : maxValue(maxValue), minValue(minValue), color(r, g, b, 1) {}
    IntPropertySliderAttribute(int32_t minValue, int32_t maxValue)
        : maxValue(maxValue), minValue(minValue), color(0.28f, 0.659f, 0.978f, 1) {}
    int32_t maxValue;
    int32_t minValue;
    Engine::Core::Color color;
};

}  // namespace Framework::Core::CustomProperties
