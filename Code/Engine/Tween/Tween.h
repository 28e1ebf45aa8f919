#pragma once
// A handle to one tween (or, converted from a Sequence, to a sequence). Made by Tweens.
#include "Engine/Tween/TweenSettings.h"

namespace Engine::Tween {

class Tween final : public TweenSettings<Tween> {
public:
    using TweenSettings<Tween>::TweenSettings;
};

}  // namespace Engine::Tween
