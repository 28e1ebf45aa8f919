#pragma once
// Hands out a prints picture for each set of prints the mess manager makes.
#include <string>

#include "Game/Poop/Visuals/MessPoolBase.h"
#include "Game/Poop/Visuals/MessVisuals.h"

namespace Game::Poop::Visuals {

class MessVisualPool final : public MessPoolBase<MessVisuals> {
public:
    static constexpr const char* PoolName = "mess_visual_pool";

    std::string Name() const override { return PoolName; }

protected:
    Engine::Core::Connection Listen(PoopManager& manager) override;
};

}  // namespace Game::Poop::Visuals
