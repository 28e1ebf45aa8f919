#pragma once
// One side of an upgrade outline. Off a wall it stretches its own strip over its length; along a
// wall it lays one pooled strip piece per cell, centred on its middle, the first and the last
// piece with the corner's depth values so the outline interleaves with the walls.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Tween/Sequence.h"
#include "Game/Core/Feedback/Upgrade/UpgradeSpriteVfx.h"

namespace Game::Core::Feedback::Upgrade {

class UpgradeVfx : public Engine::Core::Component {
public:
    static constexpr int PoolCapacity = 10;
    static constexpr int PoolMaximum = 10000;

    template <class V>
    void Fields(V& v) {
        v("initialPosition", initialPosition)("isHorizontal", isHorizontal)("spriteVfx", spriteVfx)(
            "offsetHorizontal", offsetHorizontal)("offsetVertical", offsetVertical);
    }

    // Places the side at its direction and makes its pool of strip pieces (once).
    void Initialize();
    void Set(Engine::Tween::Sequence& sequence, float duration, int sortingOrder, float zPos, float offset,
             Engine::Core::Vec2 scale, Engine::Core::Color color, bool isWall, Engine::Core::Vec2 cornerZSorting);

    const Engine::Core::ObjectPool<UpgradeSpriteVfx*>* Pool() const { return spriteVfxPool.get(); }
    UpgradeSpriteVfx* OwnSprite() const { return spriteVfx; }

protected:
    void OnDestroyed() override { forgotten = true; }

private:
    Engine::Core::Vec2 initialPosition;
    bool isHorizontal = false;
    UpgradeSpriteVfx* spriteVfx = nullptr;
    std::unique_ptr<Engine::Core::ObjectPool<UpgradeSpriteVfx*>> spriteVfxPool;
    Engine::Core::Vec2 offsetHorizontal{0.5f, 0.2893f};
    Engine::Core::Vec2 offsetVertical{0.5f, -0.2893f};
    bool forgotten = false;
};

}  // namespace Game::Core::Feedback::Upgrade
