#pragma once
// Tweens of the sprite UI, on top of Tweens::To: anchored position, size, the turn about the
// vertical axis (card flips: 0 → 90 hides the face, 90 → 0 shows the other), canvas group
// alpha, and graphic colour or alpha. Scale and z rotation are the object's transform:
// Tweens::Scale, Tweens::RotateZ and Tweens::ShakeRotation work on sprite UI objects as they are.
// Every tween here is targeted at and linked to its component's object.
#include "Engine/Core/Math.h"
#include "Engine/Tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}

namespace Engine::UI::SpriteUI {

class CanvasGroup;
class Graphic;

class SpriteTweens {
public:
    static Tween::Tween AnchorPos(RectTransform& rt, Core::Vec2 end, float duration);
    static Tween::Tween AnchorPosX(RectTransform& rt, float end, float duration);
    static Tween::Tween AnchorPosY(RectTransform& rt, float end, float duration);
    static Tween::Tween SizeDelta(RectTransform& rt, Core::Vec2 end, float duration);
    static Tween::Tween TurnY(RectTransform& rt, float endDegrees, float duration);
    static Tween::Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    static Tween::Tween Fade(Graphic& graphic, float endAlpha, float duration);
    static Tween::Tween Color(Graphic& graphic, Core::Color end, float duration);
};

}  // namespace Engine::UI::SpriteUI
