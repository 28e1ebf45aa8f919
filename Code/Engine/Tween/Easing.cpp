/*
 * Turns linear progress into eased progress by clamping it and then applying the one formula its
 * curve selects. The in-out curves switch formula at one half, where both sides give 0.5, and the
 * bounce curves share one helper.
 */
#include "Engine/Tween/Easing.h"

#include <cmath>

namespace Engine::Tween {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float C1 = 1.70158f;
constexpr float C2 = C1 * 1.525f;
// C3 - C1 is 1, which makes the back curves land on 1 at the end.
constexpr float C3 = C1 + 1.0f;
// With the factor 10 on t, one full elastic swing takes 0.3 of the progress.
constexpr float C4 = 2.0f * Pi / 3.0f;

// Four parabolas of equal steepness meet at height 1. As d * d equals n, the first reaches 1 at t
// = 1/d; the next starts there with 0.25 + 0.75 and dips to 0.75 at 1.5/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) t = 0.0f;  // also catches NaN
    if (t > 1.0f) t = 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(Pi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 2.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(2.0f - 2.0f * t, 3.0f) / 2.0f;
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at the start instead of 0.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) return t;
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, 10.0f - 20.0f * t)) / 2.0f;
        case Ease::InBack:
            // Below zero until t passes C1/C3, about 0.63; at 0.5 it is about -0.088.
            return C3 * t * t * t - C1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // u runs from -1 to 0, mirroring InBack: about 1.088 at t = 0.5.
            return 1.0f + C3 * u * u * u + C1 * u * u;
        }
        case Ease::InOutBack: {
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return u * u * ((C2 + 1.0f) * u - C2) / 2.0f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((C2 + 1.0f) * u + C2) + 2.0f) / 2.0f;
        }
        case Ease::OutElastic:
            // Without the end check, t = 1 would give about 1.0005.
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * C4) + 1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only when ease holds a number that matches no enumerator; progress then stays
    // linear.
    return t;
}

}  // namespace Engine::Tween
