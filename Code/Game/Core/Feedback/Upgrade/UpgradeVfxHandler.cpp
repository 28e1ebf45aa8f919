/*
 * Plays one upgrade effect: a particle burst plus a tweened outline, both sized from the same
 * scale. The cell-based Show turns a room into a world position and a scale, then calls the
 * general Show, which sets up every side on one sequence and starts the routine that returns the
 * handler to its pool. Initialize must run first, since it gives the sides their piece pools.
 */
#include "Game/Core/Feedback/Upgrade/UpgradeVfxHandler.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/World/Grid.h"
#include "Game/Core/Feedback/Upgrade/ReleaseWhenDue.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"

namespace Game::Core::Feedback::Upgrade {

void UpgradeVfxHandler::OnCreated() {
    mapManager = Resolve<Abstraction::IMapManager>();
}

void UpgradeVfxHandler::Initialize(UpgradeVfxPool* owner) {
    pool = owner;
    for (UpgradeVfx* side : upgradeVfx)
        if (side) side->Initialize();
}

int UpgradeVfxHandler::SparkleCount(Engine::Core::Vec2 scale) {
    // A scale of 10.73 by 10.708 gives 57.4, cut to 57; a 2 by 3 prop gives 3, raised to 6.
    return static_cast<int>(std::clamp(scale.x * scale.y * 0.5f, 6.0f, 60.0f));
}

void UpgradeVfxHandler::Show(int sortingOrder, Engine::Core::Vec3 position, Engine::Core::Vec2 scale,
                             const Vector4& offset, const Vector4& zSorting, const CornerZSorting& cornerZSorting,
                             bool isWall) {
    Object().SetActive(true);
    if (sparkleVfx && sparkleVfx->BurstCount() > 0) {
        Engine::Render::ParticleBurst burst = sparkleVfx->GetBurst(0);
        // Equal minimum and maximum make the count exact. The burst is a local copy, so it has to
        // be written back.
        burst.minCount = burst.maxCount = SparkleCount(scale);
        sparkleVfx->SetBurst(0, burst);
        sparkleVfx->SetRadius(std::min(scale.x, scale.y));
        sparkleVfx->Play();
    }
    GetTransform().SetPosition(position);
    Engine::Tween::Sequence sequence = Engine::Tween::Tweens::NewSequence();
    for (size_t i = 0; i < upgradeVfx.size(); ++i) {
        // An empty slot is skipped but keeps its index, because the index picks the side's offset,
        // depth and corner values.
        if (!upgradeVfx[i]) continue;
        const int side = static_cast<int>(i);
        upgradeVfx[i]->Set(sequence, structureDuration, sortingOrder, GetVector4Value(zSorting, side),
                           GetVector4Value(offset, side), scale, vfxColor, isWall, cornerZSorting.GetZSorting(side));
    }
    // The tweens write to the strips of this object, so the sequence is tied to it.
    sequence.KillWith(Object());
    const double now = GetScene().App().GetTime().time;
    endTime = now + (pool ? pool->VfxDuration() : 1.0f);
    StartRoutine(ReleaseWhenDue<UpgradeVfxHandler>(*this, endTime, pool, this));
}

void UpgradeVfxHandler::Show(int sortingOrder, Engine::Core::Vec3Int startPos, Engine::Core::Vec2Int scale,
                             const Vector4& offset, const Vector4& zSorting, const CornerZSorting& cornerZSorting) {
    const int width = scale.x, height = scale.y;
    Engine::Core::Vec3 position;
    // Height runs along x and width against y: a 10 by 6 room starting at (3, 7) is centred on
    // cell (6, 2). Halves are whole numbers, so a width of 5 moves it by 2.
    if (mapManager && mapManager->Grid())
        position = mapManager->Grid()->CellToWorld({startPos.x + height / 2, startPos.y - width / 2, 0});
    Show(sortingOrder, position, {static_cast<float>(width) + 0.73f, static_cast<float>(height) + 0.708f}, offset,
         zSorting, cornerZSorting, true);
}

}  // namespace Game::Core::Feedback::Upgrade
