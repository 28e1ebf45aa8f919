#pragma once
#include "Engine/Core/DateTime.h"

namespace Game::Components {

// The idle-time record: the local time at which it was written (every save sets it).
struct IdleTimeManagerState {
    Engine::Core::DateTime idleStartTime = Engine::Core::DateTime::MaxValue();
    template <class V>
    void Save(V& v) {
        v("idleStartTime", idleStartTime);
    }
};

}  // namespace Game::Components
