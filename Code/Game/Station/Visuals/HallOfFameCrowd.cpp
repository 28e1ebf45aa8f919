/*
 * Sets the figure's direction parameter to 1 on each enabling, finding the animator itself if none
 * was assigned.
 */
#include "Game/Station/Visuals/HallOfFameCrowd.h"

namespace Game::Station::Visuals {

void HallOfFameCrowd::OnCreated() {
    if (!animator) animator = GetComponent<Engine::Render::Animator>();
}

void HallOfFameCrowd::OnEnabled() {
    if (animator) animator->SetFloat(DirectionParameter, 1);
}

}  // namespace Game::Station::Visuals
