#pragma once
// The upgrade effect: an outline of glowing strips rises around a room or a prop and fades while
// sparkles burst from it (6 to 60 of them by the outline's area), then it returns to its pool
// after the pool's VfxDuration of game time.
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Core/Feedback/Upgrade/CornerZSorting.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfx.h"

namespace Game::Core::Feedback::Upgrade {

class UpgradeVfxPool;

class UpgradeVfxHandler : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("structureDuration", structureDuration)("vfxColor", vfxColor)("upgradeVfx", upgradeVfx)("sparkleVfx",
                                                                                                  sparkleVfx);
    }

    void Initialize(UpgradeVfxPool* owner);
    void Show(int sortingOrder, Engine::Core::Vec3 position, Engine::Core::Vec2 scale, const Vector4& offset,
              const Vector4& zSorting, const CornerZSorting& cornerZSorting, bool isWall);
    // A room given by its first cell and its size in cells (width, height).
    void Show(int sortingOrder, Engine::Core::Vec3Int startPos, Engine::Core::Vec2Int scale, const Vector4& offset,
              const Vector4& zSorting, const CornerZSorting& cornerZSorting);

    // How many sparkles an outline of that scale bursts: half its area, at least 6, at most 60.
    static int SparkleCount(Engine::Core::Vec2 scale);
    const std::vector<UpgradeVfx*>& Sides() const { return upgradeVfx; }
    Engine::Render::ParticleSystem* Sparkles() const { return sparkleVfx; }

protected:
    void OnCreated() override;

private:
    float structureDuration = 0.2f;
    Engine::Core::Color vfxColor = Engine::Core::Color::White();
    std::vector<UpgradeVfx*> upgradeVfx;
    Engine::Render::ParticleSystem* sparkleVfx = nullptr;
    Abstraction::IMapManager* mapManager = nullptr;
    UpgradeVfxPool* pool = nullptr;
    double endTime = 0;
};

}  // namespace Game::Core::Feedback::Upgrade
