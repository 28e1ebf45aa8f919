/*
 * Shows one set of prints on a pooled picture. Activate places the picture, draws a pair of
 * sprites, mirrors them and waits for the prints to be cleaned. Cleaned then lets go of the prints
 * and gives the picture back to its pool for reuse.
 */
#include "Game/Poop/Visuals/MessVisuals.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Game/Core/Visuals/ActorVisualBase.h"

namespace Game::Poop::Visuals {

using Engine::Core::Vec3;

Vec3 MessVisuals::MirrorScale(Vec3 d) {
    if (d.x >= 0 && d.x <= 1 && d.y >= 0 && d.y <= 1) return {-1, 1, 1};
    if (d.x > 0 && d.x <= 1 && d.y >= -1 && d.y < 0) return {-1, -1, 1};
    if (d.x >= -1 && d.x <= 0 && d.y >= -1 && d.y <= 0) return {1, -1, 1};
    return {1, 1, 1};
}

void MessVisuals::Activate(const std::shared_ptr<PoopMess>& prints) {
    cleaned.Disconnect();
    mess = prints;
    GetTransform().SetPosition(prints->position);
    const int32_t order = Core::Visuals::ActorVisualBase<>::SortingOrderOf(prints->floor);
    for (auto* r : {studentPrintRenderer, dogPrintRenderer})
        if (r) r->SetSortingOrder(order);
    if (!studentPrints.empty()) {
        const int32_t count = static_cast<int32_t>(studentPrints.size());
        // One index serves both lists, so the two sprites stay a pair. The clamp keeps it within 0
        // to count - 1 whatever the draw returns.
        const auto i = static_cast<size_t>(std::clamp(GetScene().App().Random().Range(0, count), 0, count - 1));
        if (studentPrintRenderer) studentPrintRenderer->SetSprite(studentPrints[i]);
        if (dogPrintRenderer && i < dogPrints.size()) dogPrintRenderer->SetSprite(dogPrints[i]);
    }
    GetTransform().SetLocalScale(MirrorScale(prints->lookDirection));
    cleaned = prints->Cleaned().Connect([this] { Cleaned(); });
    Object().SetActive(true);
}

void MessVisuals::Cleaned() {
    cleaned.Disconnect();
    mess.reset();
    if (pool) pool->Release(this);
}

}  // namespace Game::Poop::Visuals
