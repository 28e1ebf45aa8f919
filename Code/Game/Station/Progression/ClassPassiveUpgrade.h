#pragma once
// A passive upgrade a classroom reaches with the levels that carry an exam bonus.
#include <string>

#include "Engine/Render/Sprite.h"

namespace Game::Station::Progression {

struct ClassPassiveUpgrade {
    std::string name;
    Engine::Render::Sprite* icon = nullptr;

    template <class V>
    void Fields(V& v) {
        v("name", name)("icon", icon);
    }
};

}  // namespace Game::Station::Progression
