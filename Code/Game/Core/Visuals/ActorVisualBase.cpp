/*
 * Drives a walking actor's picture frame by frame: while it is bound, the facing is set from the
 * movement vector first, and then the subclass may move it.
 */
#include "Game/Core/Visuals/ActorVisualBase.h"

namespace Game::Core::Visuals {

int32_t ActorVisualBase<void>::SortingOrderOf(Abstraction::CellFloor floor) {
    // A floor past the end of the table gets order 0, the same as the ground.
    const auto index = static_cast<size_t>(floor);
    return index < FloorSortingOrder.size() ? FloorSortingOrder[index] : 0;
}

void ActorVisualBase<void>::OnCreated() { trans = &GetTransform(); }

void ActorVisualBase<void>::OnFrame() {
    if (!isEnabled) return;
    CalculateFaceDirection(GetMovementVector());
    if (ShouldUpdate()) UpdatePosition();
}

void ActorVisualBase<void>::CalculateFaceDirection(Engine::Core::Vec3 v) {
    // Zero y counts as up: (-1, 0) gives Direction 1 and a mirrored sprite.
    const bool down = v.y < 0;
    if (animator) animator->SetFloat(DirectionHash, down ? 0.0f : 1.0f);
    if (spriteRenderer) spriteRenderer->SetFlipX(down ? v.x > 0 : v.x < 0);
}

void ActorVisualBase<void>::CurrentCellChanged(const Abstraction::MapCell& cell) {
    if (spriteRenderer) spriteRenderer->SetSortingOrder(SortingOrderOf(cell.floor));
}

}  // namespace Game::Core::Visuals
