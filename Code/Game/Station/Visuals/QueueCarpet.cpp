/*
 * Puts the carpet at the centre of the queue's start cell and flips it for a reversed queue; a
 * null queue changes neither.
 */
#include "Game/Station/Visuals/QueueCarpet.h"

#include "Engine/Core/Transform.h"
#include "Engine/World/Grid.h"

namespace Game::Station::Visuals {

void QueueCarpet::Initialize(Abstraction::Station::IQueueSettings* queue) {
    if (!mapManager) mapManager = Resolve<Abstraction::IMapManager>();
    if (!spriteRenderer) spriteRenderer = GetComponent<Engine::Render::SpriteRenderer>();
    settings = queue;
    if (!settings) return;
    if (mapManager && mapManager->Grid())
        GetTransform().SetPosition(mapManager->Grid()->GetCellCenterWorld(settings->QueueStart()));
    // Flipping both axes looks like a half turn, without rotating the transform.
    if (spriteRenderer && settings->ReverseDirection()) {
        spriteRenderer->SetFlipX(true);
        spriteRenderer->SetFlipY(true);
    }
}

}  // namespace Game::Station::Visuals
