#pragma once
// Rectangles of grid cells (station click areas and layouts).
#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"

namespace Game::Core::Utils {

class GridUtils {
public:
    GridUtils() = delete;

    // Fills buffer with width x height cells from topLeftCorner: width runs along -y, height
    // along +x, in rows of the width; every cell has z = 0. The buffer is cleared first and
    // reused, so a caller keeping it allocates only when the area grows.
    static void CalculateGridArea(Engine::Core::Vec3Int topLeftCorner, int32_t width, int32_t height,
                                  std::vector<Engine::Core::Vec3Int>& buffer);
    static void CalculateGridArea(std::vector<Engine::Core::Vec3Int>& buffer, Engine::Core::Vec3Int topLeftCorner,
                                  int32_t width, int32_t height) {
        CalculateGridArea(topLeftCorner, width, height, buffer);
    }
};

}  // namespace Game::Core::Utils
