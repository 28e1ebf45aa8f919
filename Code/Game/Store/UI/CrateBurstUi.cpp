/*
 * Plays the spark burst with tweens each time the object is enabled. The usable children are
 * gathered once at creation; every enable then stops what is still running, puts the sparks back
 * at the centre and starts three tweens of equal length on each. Disabling stops them midway, and
 * the next enable resets what they left.
 */
#include "Game/Store/UI/CrateBurstUi.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/SpriteTweens.h"

namespace Game::Store::UI {

using Engine::Tween::Ease;
using Engine::Tween::Tweens;
using Engine::UI::SpriteUI::SpriteTweens;

void CrateBurstUi::OnCreated() {
    for (const auto& child : Object().Children()) {
        Spark s{child->GetComponent<Engine::UI::RectTransform>(), child->GetComponent<Engine::UI::SpriteUI::Image>()};
        // A child lacking either component is skipped, so a spark's index counts usable sparks,
        // not children.
        if (s.rect && s.image) sparks.push_back(s);
    }
}

Engine::Core::Vec2 CrateBurstUi::SparkEnd(size_t k) const {
    if (sparks.empty()) return {};
    // Evenly spread spokes, every other one a little shorter, so the ring does not read as a circle.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(sparks.size());
    // With four sparks and a distance of 300, spark 1 points a quarter turn round and reaches 216,
    // ending near (0, 216).
    const float reach = distance * (k % 2 == 0 ? 1.0f : 0.72f);
    return {reach * std::cos(angle), reach * std::sin(angle)};
}

void CrateBurstUi::OnEnabled() {
    // Tweens left from an earlier burst would keep moving the sparks away from the start values
    // set below.
    Stop();
    for (size_t k = 0; k < sparks.size(); ++k) {
        auto& [rect, image] = sparks[k];
        rect->SetAnchoredPosition({0, 0});
        rect->GetTransform().SetLocalScale({1, 1, 1});
        auto c = image->GetColor();
        c.a = 1;
        image->SetColor(c);
        SpriteTweens::AnchorPos(*rect, SparkEnd(k), duration).SetEase(Ease::OutCubic);
        Tweens::Scale(rect->GetTransform(), 0.3f, duration).SetEase(Ease::InQuad);
        SpriteTweens::Fade(*image, 0, duration).SetEase(Ease::InQuad);
    }
}

void CrateBurstUi::OnDisabled() {
    Stop();
}

void CrateBurstUi::Stop() {
    for (auto& s : sparks) {
        // The sprite tweens are targeted at their component, the scale at the transform.
        Tweens::Kill(s.rect);
        Tweens::Kill(s.image);
        Tweens::Kill(&s.rect->GetTransform());
    }
}

}  // namespace Game::Store::UI
