#pragma once
// One entry of a window animation preset: a fade, a slide from a side, or a scale, with its
// own length and easing. The custom curve and vector are kept in the data but not used.
#include <cstdint>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/Ease.h"

namespace Game::Core::UI::Animator {

enum class eAnimationType : int32_t { Fade = 0, Move = 1, Scale = 2 };
enum class eAnimationMoveDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, Custom = 4 };

struct WindowAnimatorSettings {
    template <class V>
    void Fields(V& v) {
        v("Type", Type)("Duration", Duration)("UseCustomCurve", UseCustomCurve)("Ease", Ease)(
            "MoveDirection", MoveDirection)("CustomVector2", CustomVector2);
    }

    bool IsCustomMovement() const {
        return Type == eAnimationType::Move && MoveDirection == eAnimationMoveDirection::Custom;
    }

    eAnimationType Type = eAnimationType::Fade;
    float Duration = 0.5f;
    bool UseCustomCurve = false;
    Engine::Tween::Ease Ease = Engine::Tween::Ease::OutQuad;
    eAnimationMoveDirection MoveDirection = eAnimationMoveDirection::Up;
    Engine::Core::Vec2 CustomVector2;
};

}  // namespace Game::Core::UI::Animator

ACADEMY_ENUM_NAMES(Game::Core::UI::Animator::eAnimationType, {Game::Core::UI::Animator::eAnimationType::Fade, "Fade"},
                   {Game::Core::UI::Animator::eAnimationType::Move, "Move"},
                   {Game::Core::UI::Animator::eAnimationType::Scale, "Scale"});
ACADEMY_ENUM_NAMES(Game::Core::UI::Animator::eAnimationMoveDirection,
                   {Game::Core::UI::Animator::eAnimationMoveDirection::Up, "Up"},
                   {Game::Core::UI::Animator::eAnimationMoveDirection::Down, "Down"},
                   {Game::Core::UI::Animator::eAnimationMoveDirection::Left, "Left"},
                   {Game::Core::UI::Animator::eAnimationMoveDirection::Right, "Right"},
                   {Game::Core::UI::Animator::eAnimationMoveDirection::Custom, "Custom"});
