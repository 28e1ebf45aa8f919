#pragma once
// The system's random source (the kernel's entropy, through std::random_device): for what
// must differ between installs and sessions, never for what the game decides, so it is not
// injected and no seed reproduces it. New user ids come from here, and a windowed run seeds
// the game's own random source from it.
#include <cstdint>
#include <random>

#include "Engine/Core/Random.h"

namespace Engine::Core {

class SystemRandom final : public IRandom {
public:
    uint64_t NextU64() override;

private:
    std::random_device device;
};

}  // namespace Engine::Core
