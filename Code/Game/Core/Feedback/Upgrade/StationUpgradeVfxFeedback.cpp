/*
 * Links a classroom's level event to the pooled upgrade outline. The event is connected at
 * creation but the pool is looked up only on the first run, so a level change between the two
 * passes through ShowOutline without showing anything.
 */
#include "Game/Core/Feedback/Upgrade/StationUpgradeVfxFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Core/Feedback/Upgrade/UpgradePool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"

namespace Game::Core::Feedback::Upgrade {

void StationUpgradeVfxFeedback::OnCreated() {
    classroomState = GetComponent<Abstraction::Station::IClassroomState>();
    if (classroomState) levelChanged = classroomState->LevelChanged().Connect([this](int32_t, bool) { ShowOutline(); });
}

void StationUpgradeVfxFeedback::OnFirstRun() {
    pool = FindEffectPool<UpgradeVfxHandler>(*this, UpgradeVfxPool::PoolName);
}

void StationUpgradeVfxFeedback::OnDestroyed() {
    // The handler captures this, so the connection must not outlive the component.
    levelChanged.Disconnect();
}

void StationUpgradeVfxFeedback::ShowOutline() {
    if (!pool) return;
    pool->Get()->Show(sortingOrder, startPosition, {static_cast<int32_t>(width), static_cast<int32_t>(height)},
                      offsetPosition, zSorting, cornerZSorting);
}

}  // namespace Game::Core::Feedback::Upgrade
