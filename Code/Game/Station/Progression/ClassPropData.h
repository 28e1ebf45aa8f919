#pragma once
// The prop a classroom shows from a level preset on: its picture and the cell it stands on.
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace Game::Station::Progression {

struct ClassPropData {
    Engine::Render::Sprite* icon = nullptr;
    Engine::Core::Vec3Int cellId{};

    template <class V>
    void Fields(V& v) {
        v("icon", icon)("cellId", cellId);
    }
};

}  // namespace Game::Station::Progression
