#pragma once
#include <cstdint>

namespace Engine::Core {

// The clocks of one frame. Game time is scaled and its delta capped; real time is neither.
struct Time {
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    double time = 0;              // game time since start, scaled by the time scale
    float deltaTime = 0;          // game time of this frame: min(real delta, 1/3 s) x time scale
    float unscaledDeltaTime = 0;  // real time of this frame, uncapped
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Engine::Core
