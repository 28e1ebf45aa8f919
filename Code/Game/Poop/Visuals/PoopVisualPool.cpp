/*
 * Gives each newly announced mess a pooled picture. OnGet turns the picture on with its sprite
 * hidden, and Activate then binds it to the mess.
 */
#include "Game/Poop/Visuals/PoopVisualPool.h"

namespace Game::Poop::Visuals {

Engine::Core::Connection PoopVisualPool::Listen(PoopManager& manager) {
    return manager.NewPoop().Connect([this, &manager](const std::shared_ptr<DogPoop>& p) {
        if (DogPoopVisual* visual = Get()) visual->Activate(p, &manager);
    });
}

void PoopVisualPool::OnGet(DogPoopVisual* element) {
    element->Object().SetActive(true);
    element->Hide();
}

}  // namespace Game::Poop::Visuals
