#include "Game/Core/Utils/VectorUtils.h"

#include <cmath>

#include "Engine/Core/Random.h"

namespace Game::Core::Utils {

using Engine::Core::Vec3;

bool VectorUtils::PassedDestination(Vec3 position, Vec3 destination, Vec3 direction) {
    // Every walking actor asks this several times a frame, so the square root and divisions of
    // normalising are skipped where they cannot change the answer. Normalised, the float dot
    // product is the exact one divided by the length, give or take less than 3e-7 of the sum of
    // the products' magnitudes (so divided); computed in double (each product exact), a dot product further
    // than 1e-5 of that sum from zero therefore has the sign the normalised one has. The
    // length is certainly above Normalize's 1e-5 when its square is at least 1e-8.
    const Vec3 v = position - destination;
    const double px = static_cast<double>(direction.x) * v.x;
    const double py = static_cast<double>(direction.y) * v.y;
    const double pz = static_cast<double>(direction.z) * v.z;
    const double dot = px + py + pz;
    const double magnitude = std::fabs(px) + std::fabs(py) + std::fabs(pz);
    if (v.x * v.x + v.y * v.y + v.z * v.z >= 1e-8f && magnitude > 1e-20 && std::fabs(dot) > 1e-5 * magnitude)
        return dot > 0;
    const Vec3 n = Engine::Core::Normalize(v);
    return Vec3::Dot(direction, n) >= 0;
}

Vec3 VectorUtils::GetMovementVector(Vec3 current, Vec3 target) {
    const Engine::Core::Vec2 d = Engine::Core::Normalize(target.XY() - current.XY());
    return {d.x, d.y, 0};
}

Vec3 VectorUtils::GetRandomDirection(Engine::Core::IRandom& random) {
    const float theta = random.Range(0.0f, 360.0f) * Engine::Core::Deg2Rad;
    return {std::cos(theta), std::sin(theta), 0};
}

Vec3 VectorUtils::RotateVector(Engine::Core::Vec2 v, float angle) {
    return RotateVector(Vec3{v.x, v.y, 0}, angle);
}

Vec3 VectorUtils::RotateVector(Vec3 v, float angle) {
    const float t = angle * Engine::Core::Deg2Rad;
    const float c = std::cos(t), s = std::sin(t);
    return {v.x * c + v.y * s, -v.x * s + v.y * c, v.z};
}

float VectorUtils::ToAngle(Vec3 v) {
    return std::atan2(v.y, v.x) * Engine::Core::Rad2Deg;
}

std::array<Engine::Core::Vec3Int, 8> VectorUtils::GetSurrounding(Engine::Core::Vec3Int c) {
    return {{{c.x - 1, c.y + 1, 0},
             {c.x, c.y + 1, 0},
             {c.x + 1, c.y + 1, 0},
             {c.x - 1, c.y, 0},
             {c.x + 1, c.y, 0},
             {c.x - 1, c.y - 1, 0},
             {c.x, c.y - 1, 0},
             {c.x + 1, c.y - 1, 0}}};
}

}  // namespace Game::Core::Utils
