#pragma once
#include <cstdint>

namespace Game::Abstraction {

// The kind of a clickable. Clickable objects are matched before grid cells.
enum class ClickableType : int32_t { SceneObject = 0, Grid = 1 };

}  // namespace Game::Abstraction
