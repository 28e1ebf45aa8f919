#include "Engine/Core/SystemRandom.h"

namespace Engine::Core {

uint64_t SystemRandom::NextU64() {
    // random_device gives 32 bits a draw.
    static_assert(sizeof(std::random_device::result_type) >= 4);
    const uint64_t high = static_cast<uint32_t>(device());
    const uint64_t low = static_cast<uint32_t>(device());
    return (high << 32) | low;
}

}  // namespace Engine::Core
