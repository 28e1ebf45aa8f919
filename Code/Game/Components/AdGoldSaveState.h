#pragma once
#include <cstdint>

#include "Engine/Core/DateTime.h"

namespace Game::Components {

// The ad-gold record: when an ad-free player's offer last opened, and their claims not yet
// cooled down.
struct AdGoldSaveState {
    Engine::Core::DateTime lastModalOpenedTime = Engine::Core::DateTime::MinValue();
    int32_t modalCount = 0;
    template <class V>
    void Save(V& v) {
        v("lastModalOpenedTime", lastModalOpenedTime);
        v("modalCount", modalCount);
    }
};

}  // namespace Game::Components
