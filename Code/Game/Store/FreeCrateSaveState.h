#pragma once
// The free crates' save record: how many were handed out on the day it was written, and when
// (universal time, the day clock's base).
#include <cstdint>

#include "Engine/Core/DateTime.h"

namespace Game::Store {

struct FreeCrateSaveState {
    uint16_t cratesOpened = 0;
    Engine::Core::DateTime lastDate;

    template <class V>
    void Save(V& v) {
        v("cratesOpened", cratesOpened);
        v("lastDate", lastDate);
    }
};

}  // namespace Game::Store
