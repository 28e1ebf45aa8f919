#pragma once
// The path finder over map cells.
#include <string_view>
#include <vector>

#include "Game/Abstraction/MapCell.h"

namespace Game::Abstraction {

class IPathManager {
public:
    static constexpr std::string_view TypeName = "IPathManager";
    virtual ~IPathManager() = default;
    // Fills the caller's buffer with the cells of the path, start and end included.
    virtual bool TryFindPath(const MapCell& start, const MapCell& end, std::vector<MapCell>& buffer) = 0;
};

}  // namespace Game::Abstraction
