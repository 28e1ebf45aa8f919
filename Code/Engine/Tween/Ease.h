#pragma once
// The shapes a tween's progress can follow. Data files name them ("OutQuad"); see Easing for
// the formulas.
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Engine::Tween {

enum class Ease : int32_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How a looping tween starts its next pass: from the beginning, or back the way it came.
enum class LoopType : int32_t { Restart, Yoyo };

// How a shake picks its swings (see Tweens::Shake).
enum class ShakeRandomness : int32_t { Full, Harmonic };

}  // namespace Engine::Tween

ACADEMY_ENUM_NAMES(Engine::Tween::Ease, {Engine::Tween::Ease::Linear, "Linear"},
                   {Engine::Tween::Ease::InSine, "InSine"}, {Engine::Tween::Ease::OutSine, "OutSine"},
                   {Engine::Tween::Ease::InOutSine, "InOutSine"}, {Engine::Tween::Ease::InQuad, "InQuad"},
                   {Engine::Tween::Ease::OutQuad, "OutQuad"}, {Engine::Tween::Ease::InOutQuad, "InOutQuad"},
                   {Engine::Tween::Ease::InCubic, "InCubic"}, {Engine::Tween::Ease::OutCubic, "OutCubic"},
                   {Engine::Tween::Ease::InOutCubic, "InOutCubic"}, {Engine::Tween::Ease::InExpo, "InExpo"},
                   {Engine::Tween::Ease::OutExpo, "OutExpo"}, {Engine::Tween::Ease::InOutExpo, "InOutExpo"},
                   {Engine::Tween::Ease::InBack, "InBack"}, {Engine::Tween::Ease::OutBack, "OutBack"},
                   {Engine::Tween::Ease::InOutBack, "InOutBack"}, {Engine::Tween::Ease::OutElastic, "OutElastic"},
                   {Engine::Tween::Ease::InBounce, "InBounce"}, {Engine::Tween::Ease::OutBounce, "OutBounce"},
                   {Engine::Tween::Ease::InOutBounce, "InOutBounce"});
ACADEMY_ENUM_NAMES(Engine::Tween::LoopType, {Engine::Tween::LoopType::Restart, "Restart"},
                   {Engine::Tween::LoopType::Yoyo, "Yoyo"});
ACADEMY_ENUM_NAMES(Engine::Tween::ShakeRandomness, {Engine::Tween::ShakeRandomness::Full, "Full"},
                   {Engine::Tween::ShakeRandomness::Harmonic, "Harmonic"});
