/*
 * Lists a rectangle's cells into the caller's buffer.
 */
#include "Game/Core/Utils/GridUtils.h"

namespace Game::Core::Utils {

void GridUtils::CalculateGridArea(Engine::Core::Vec3Int topLeftCorner, int32_t width, int32_t height,
                                  std::vector<Engine::Core::Vec3Int>& buffer) {
    buffer.clear();
    // Corner (2, 5) with width 2 and height 2 gives (2, 5), (3, 5), (2, 4), (3, 4); a size of zero
    // or less gives none.
    for (int32_t i = 0; i < width; ++i)
        for (int32_t j = 0; j < height; ++j) buffer.emplace_back(topLeftCorner.x + j, topLeftCorner.y - i, 0);
}

}  // namespace Game::Core::Utils
