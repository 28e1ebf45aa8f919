/*
 * Decides whether a neighbouring tile meets a rule's condition, handling five kinds itself and
 * passing others to the base class.
 */
#include "Game/Map/AdvancedIsometricRuleTile.h"

#include <algorithm>

namespace Game::Map {

bool AdvancedIsometricRuleTile::Connects(const Engine::World::Tile* other) const {
    // The null test keeps an empty entry in tilesToConnect from matching an empty cell.
    return other && std::find(tilesToConnect.begin(), tilesToConnect.end(), other) != tilesToConnect.end();
}

bool AdvancedIsometricRuleTile::RuleMatch(int32_t kind, const Engine::World::Tile* other) const {
    switch (kind) {
        case Neighbor::This:
            return other == this || (alwaysConnect && Connects(other));
        case Neighbor::NotThis:
            // The exact opposite of This, so an empty neighbour meets it.
            return other != this && !(alwaysConnect && Connects(other));
        case Neighbor::Any:
            return other != nullptr && (checkSelf || other != this);
        case Neighbor::Specified:
            return Connects(other);
        case Neighbor::Nothing:
            return other == nullptr;
        default:
            return IsometricRuleTile::RuleMatch(kind, other);
    }
}

}  // namespace Game::Map
