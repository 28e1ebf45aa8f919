/*
 * Builds each tween from a getter and a setter that reach the component through a captured
 * reference, then passes it to On, which sets the target and the lifetime link. The getter and
 * setter work on the component's live value, so code that changes the same property meanwhile
 * writes to the same place. The references own nothing, so the component has to live as long as
 * its tween runs.
 */
#include "Engine/UI/SpriteUI/SpriteTweens.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Graphic.h"
#include "Engine/UI/SpriteUI/RectTransform.h"

namespace Engine::UI::SpriteUI {

using Engine::Tween::Tweens;

namespace {
// The target is the component, but the link is to its object: without it, a tween still running
// after the object is gone would call its setter through a dangling reference.
Tween::Tween On(Tween::Tween t, Core::Component& c) {
    return t.SetTarget(&c).KillWith(c.Object());
}
}  // namespace

Tween::Tween SpriteTweens::AnchorPos(RectTransform& rt, Core::Vec2 end, float duration) {
    return On(Tweens::To([&rt] { return rt.AnchoredPosition(); }, [&rt](Core::Vec2 v) { rt.SetAnchoredPosition(v); },
                         end, duration),
              rt);
}

Tween::Tween SpriteTweens::AnchorPosX(RectTransform& rt, float end, float duration) {
    return On(Tweens::To([&rt] { return rt.AnchoredPosition().x; },
                         [&rt](float v) {
                             // Reads y afresh at each step, so an AnchorPosY tween can run beside
                             // this one; a y captured at the start would undo its movement.
                             rt.SetAnchoredPosition({v, rt.AnchoredPosition().y});
                         },
                         end, duration),
              rt);
}

Tween::Tween SpriteTweens::AnchorPosY(RectTransform& rt, float end, float duration) {
    return On(Tweens::To([&rt] { return rt.AnchoredPosition().y; },
                         [&rt](float v) {
                             rt.SetAnchoredPosition({rt.AnchoredPosition().x, v});
                         },
                         end, duration),
              rt);
}

Tween::Tween SpriteTweens::SizeDelta(RectTransform& rt, Core::Vec2 end, float duration) {
    return On(Tweens::To([&rt] { return rt.SizeDelta(); }, [&rt](Core::Vec2 v) { rt.SetSizeDelta(v); }, end, duration),
              rt);
}

Tween::Tween SpriteTweens::TurnY(RectTransform& rt, float endDegrees, float duration) {
    return On(Tweens::To([&rt] { return rt.TurnY(); }, [&rt](float v) { rt.SetTurnY(v); }, endDegrees, duration), rt);
}

Tween::Tween SpriteTweens::Fade(CanvasGroup& g, float endAlpha, float duration) {
    return On(Tweens::To([&g] { return g.Alpha(); }, [&g](float v) { g.SetAlpha(v); }, endAlpha, duration), g);
}

Tween::Tween SpriteTweens::Fade(Graphic& g, float endAlpha, float duration) {
    return On(Tweens::To([&g] { return g.GetColor().a; },
                         [&g](float v) {
                             // Only alpha is replaced, so a change of hue made during the fade
                             // survives. A Color tween writes alpha too and would compete with
                             // this.
                             Core::Color c = g.GetColor();
                             c.a = v;
                             g.SetColor(c);
                         },
                         endAlpha, duration),
              g);
}

Tween::Tween SpriteTweens::Color(Graphic& g, Core::Color end, float duration) {
    return On(Tweens::To([&g] { return g.GetColor(); }, [&g](Core::Color v) { g.SetColor(v); }, end, duration), g);
}

}  // namespace Engine::UI::SpriteUI
