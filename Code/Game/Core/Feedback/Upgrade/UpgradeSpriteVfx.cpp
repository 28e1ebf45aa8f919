/*
 * Draws and animates one strip of an outline. Set must come before Animate, because the tweens
 * start from the scale and colour that Set leaves on the image. Animate only adds to the caller's
 * sequence, so all strips of one outline run together.
 */
#include "Game/Core/Feedback/Upgrade/UpgradeSpriteVfx.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"

namespace Game::Core::Feedback::Upgrade {

using Engine::Tween::Tweens;

void UpgradeSpriteVfx::Set(int sortingOrder, Engine::Core::Vec3 position, Engine::Core::Vec3 maskScale,
                           Engine::Core::Vec3 imageSize, Engine::Core::Color color) {
    Object().SetActive(true);
    // A sorting group takes the order and depth for the whole piece; the image gets them only when
    // there is no group.
    if (sortingGroup) {
        sortingGroup->SetSortingOrder(sortingOrder);
        sortingGroup->SetDepthOffset(position.z);
    } else if (image) {
        image->SetSortingOrder(sortingOrder);
        image->SetDepthOffset(position.z);
    }
    if (mask) mask->SetLocalScale(maskScale);
    if (image) {
        image->GetTransform().SetLocalScale(imageSize);
        image->SetColor(color);
    }
    GetTransform().SetLocalPosition({position.x, position.y, 0});
}

void UpgradeSpriteVfx::Animate(Engine::Tween::Sequence& sequence, float duration) {
    if (!image) return;
    Engine::Render::SpriteRenderer* r = image;
    sequence.Join(Tweens::ScaleY(r->GetTransform(), 1, duration));
    auto fade = Tweens::To([r] { return r->GetColor().a; },
                           [r](float a) {
                               Engine::Core::Color c = r->GetColor();
                               c.a = a;
                               r->SetColor(c);
                           },
                           0.0f, duration * 2)
                    .SetEase(Engine::Tween::Ease::InExpo);
    // A pooled piece goes back when its fade ends; the side's own piece stays.
    if (hasPool) fade.OnComplete([this] { spriteVfxPool->Release(this); });
    sequence.Join(fade);
}

}  // namespace Game::Core::Feedback::Upgrade
