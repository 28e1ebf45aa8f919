/*
 * Lays out one side of an outline and adds its strips to the shared tween sequence. Initialize
 * builds the piece pool that the wall branch of Set draws from; the other branch uses only the
 * side's own strip. Pieces are not handed back here: each returns itself to the pool when its fade
 * completes.
 */
#include "Game/Core/Feedback/Upgrade/UpgradeVfx.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Game::Core::Feedback::Upgrade {

void UpgradeVfx::Initialize() {
    GetTransform().SetLocalPosition({initialPosition.x, initialPosition.y, 0});
    if (spriteVfxPool || !spriteVfx) return;
    Engine::Core::ObjectPool<UpgradeSpriteVfx*>::Hooks hooks;
    hooks.create = [this] {
        auto& copy = GetScene().Instantiate(spriteVfx->Object(), &Object());
        auto* piece = copy.GetComponent<UpgradeSpriteVfx>();
        // The pool does not exist yet while this hook is being written, so the lambda reads the
        // member when a piece is made.
        piece->Initialize(spriteVfxPool.get());
        return piece;
    };
    hooks.onGet = [](UpgradeSpriteVfx*& p) { p->Object().SetActive(true); };
    hooks.onRelease = [](UpgradeSpriteVfx*& p) { p->Object().SetActive(false); };
    // The pieces are children of the side and go with it when the scene goes.
    hooks.onDestroy = [this](UpgradeSpriteVfx*& p) {
        // Once OnDestroyed has set the flag, emptying the pool leaves the pieces alone.
        if (!forgotten) GetScene().Destroy(p->Object());
    };
    spriteVfxPool = std::make_unique<Engine::Core::ObjectPool<UpgradeSpriteVfx*>>(std::move(hooks), true, PoolCapacity,
                                                                                  PoolMaximum);
}

void UpgradeVfx::Set(Engine::Tween::Sequence& sequence, float duration, int sortingOrder, float zPos, float offset,
                     Engine::Core::Vec2 scale, Engine::Core::Color color, bool isWall,
                     Engine::Core::Vec2 cornerZSorting) {
    // For a scale of (10, 8) a horizontal side is 8 long and is pushed out by 10 plus its offset;
    // the other kind is 10 long and pushed out by 8 plus its offset.
    const float length = isHorizontal ? scale.y : scale.x;
    const float across = isHorizontal ? scale.x : scale.y;
    // The side's depth goes along the sort axis (zPos), not into z, which takes no part.
    GetTransform().SetLocalPosition({initialPosition.x * (across + offset), initialPosition.y * (across + offset), 0});
    if (spriteVfx) spriteVfx->Object().SetActive(!isWall);
    if (!isWall) {
        if (!spriteVfx) return;
        const float m = length < 1 ? 1 : length;
        // The image starts at y scale 0 so that Animate can raise it to 1. A length of 0.5 still
        // gives an image 1 wide, cut to 0.5 by the mask.
        spriteVfx->Set(sortingOrder, {0, 0, zPos}, {length, m, m}, {std::max(length, 1.0f), 0, 0}, color);
        spriteVfx->Animate(sequence, duration);
        return;
    }
    if (!(length > 0) || !spriteVfxPool) return;
    const Engine::Core::Vec2 d = isHorizontal ? offsetHorizontal : offsetVertical;
    const float k0 = -std::floor(length / 2);
    // A length of 10.73 gives k0 = -5 and 11 pieces at steps -5 to 5; the piece at j = 11 is the
    // last, since 10 >= 9.73.
    for (int j = 1; static_cast<float>(j - 1) < length; ++j) {
        float z = 0;
        if (j == 1)
            z = cornerZSorting.x;
        else if (static_cast<float>(j - 1) >= length - 1)
            z = cornerZSorting.y;
        const float step = k0 + static_cast<float>(j - 1);
        UpgradeSpriteVfx* piece = spriteVfxPool->Get();
        piece->Set(sortingOrder, {d.x * step, d.y * step, zPos + z}, {1, 1, 1}, {1, 1, 1}, color);
        piece->Animate(sequence, duration);
    }
}

}  // namespace Game::Core::Feedback::Upgrade
