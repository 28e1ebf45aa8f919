#pragma once
// One glowing strip piece of an upgrade outline: its image rises (y scale to 1) inside its mask
// and fades out; a pooled piece returns to its side's pool when the fade ends.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SortingGroup.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Sequence.h"

namespace Game::Core::Feedback::Upgrade {

class UpgradeSpriteVfx : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v("mask", mask)("image", image)("sortingGroup", sortingGroup);
    }

    void Initialize(Engine::Core::ObjectPool<UpgradeSpriteVfx*>* pool) {
        spriteVfxPool = pool;
        hasPool = pool != nullptr;
    }
    // Shows it: the order on its sorting group, the mask's and the image's local scale, its local
    // position (x, y; z is its depth offset along the sort axis) and the image's colour.
    void Set(int sortingOrder, Engine::Core::Vec3 position, Engine::Core::Vec3 maskScale, Engine::Core::Vec3 imageSize,
             Engine::Core::Color color);
    void Animate(Engine::Tween::Sequence& sequence, float duration);

    Engine::Render::SpriteRenderer* Image() const { return image; }
    Engine::Core::Transform* Mask() const { return mask; }

private:
    Engine::Core::Transform* mask = nullptr;
    Engine::Render::SpriteRenderer* image = nullptr;
    Engine::Render::SortingGroup* sortingGroup = nullptr;
    Engine::Core::ObjectPool<UpgradeSpriteVfx*>* spriteVfxPool = nullptr;
    bool hasPool = false;
};

}  // namespace Game::Core::Feedback::Upgrade
