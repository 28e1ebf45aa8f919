/*
 * Shows each new set of prints on a picture taken from the pool; when Get returns null, nothing is
 * shown.
 */
#include "Game/Poop/Visuals/MessVisualPool.h"

namespace Game::Poop::Visuals {

Engine::Core::Connection MessVisualPool::Listen(PoopManager& manager) {
    return manager.MessCreated().Connect([this](const std::shared_ptr<PoopMess>& m) {
        if (MessVisuals* visual = Get()) visual->Activate(m);
    });
}

}  // namespace Game::Poop::Visuals
