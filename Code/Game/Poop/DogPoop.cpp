/*
 * Holds the state of one mess: its hit points, its active flag and its eight neighbouring cells,
 * worked out once at construction.
 */
#include "Game/Poop/DogPoop.h"

#include <algorithm>

namespace Game::Poop {

DogPoop::DogPoop(Engine::Core::Vec3Int grid, Engine::Core::Vec3 pos, Abstraction::CellFloor cellFloor,
                 Abstraction::PoopType kind, float created, bool active, int32_t hitPoints)
    : isActive(active),
      creationTime(created),
      position(pos),
      gridPosition(grid),
      floor(cellFloor),
      hp(hitPoints),
      type(kind) {
    const int32_t x = grid.x, y = grid.y;
    surroundingTiles = {{{x - 1, y + 1, 0},
                         {x, y + 1, 0},
                         {x + 1, y + 1, 0},
                         {x - 1, y, 0},
                         {x + 1, y, 0},
                         {x - 1, y - 1, 0},
                         {x, y - 1, 0},
                         {x + 1, y - 1, 0}}};
}

void DogPoop::SetIsActive(bool value) {
    if (value == isActive) return;
    isActive = value;
    activeChanged.Raise(*this);
}

// Listeners of hpReduced already see the lowered count, and hear it before the active change. From
// 5 hit points, the fifth call reaches 0 and ends the mess.
void DogPoop::ReduceHp() {
    --hp;
    hpReduced.Raise(*this);
    if (hp <= 0 && isActive) SetIsActive(false);
}

// Compares z as well, so a cell with z other than 0 never matches.
bool DogPoop::IsSurroundingTile(Engine::Core::Vec3Int cell) const {
    return std::find(surroundingTiles.begin(), surroundingTiles.end(), cell) != surroundingTiles.end();
}

}  // namespace Game::Poop
