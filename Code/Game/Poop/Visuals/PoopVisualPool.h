#pragma once
// Hands out a mess picture for each new active mess of the mess manager.
#include <string>

#include "Game/Poop/Visuals/DogPoopVisual.h"
#include "Game/Poop/Visuals/MessPoolBase.h"

namespace Game::Poop::Visuals {

class PoopVisualPool final : public MessPoolBase<DogPoopVisual> {
public:
    static constexpr const char* PoolName = "poop_visual_pool";

    std::string Name() const override { return PoolName; }

protected:
    Engine::Core::Connection Listen(PoopManager& manager) override;
    // Shown with its sprite hidden: Activate shows it when its mess is active.
    void OnGet(DogPoopVisual* element) override;
};

}  // namespace Game::Poop::Visuals
