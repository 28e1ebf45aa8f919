#pragma once
// Vector helpers of the walking actors and their pictures.
#include <array>

#include "Engine/Core/Math.h"

namespace Engine::Core {
class IRandom;
}

namespace Game::Core::Utils {

class VectorUtils {
public:
    VectorUtils() = delete;

    static constexpr float AngleRight = 0;
    static constexpr float AngleUp = 90;
    static constexpr float AngleLeft = 180;
    static constexpr float AngleDown = 270;

    // Whether position lies on or beyond destination along direction; also true when the two
    // points are within 1e-5 of each other.
    static bool PassedDestination(Engine::Core::Vec3 position, Engine::Core::Vec3 destination,
                                  Engine::Core::Vec3 direction);
    // The unit vector from current toward target in the x-y plane (z 0); zero when the two lie
    // within 1e-5 of each other in that plane.
    static Engine::Core::Vec3 GetMovementVector(Engine::Core::Vec3 current, Engine::Core::Vec3 target);
    // (cos a, sin a, 0) for an angle drawn uniformly from 0 to 360 degrees.
    static Engine::Core::Vec3 GetRandomDirection(Engine::Core::IRandom& random);
    // Turns v by angle degrees about (0, 0, -1): a positive angle turns clockwise.
    static Engine::Core::Vec3 RotateVector(Engine::Core::Vec2 v, float angle);
    static Engine::Core::Vec3 RotateVector(Engine::Core::Vec3 v, float angle);
    // atan2(y, x) in degrees.
    static float ToAngle(Engine::Core::Vec3 v);
    // The eight neighbours of a cell, all with z 0: (x - 1, y + 1), (x, y + 1), (x + 1, y + 1),
    // (x - 1, y), (x + 1, y), (x - 1, y - 1), (x, y - 1), (x + 1, y - 1).
    static std::array<Engine::Core::Vec3Int, 8> GetSurrounding(Engine::Core::Vec3Int cell);
};

}  // namespace Game::Core::Utils
