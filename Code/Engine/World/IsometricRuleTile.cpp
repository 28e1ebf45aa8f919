/*
 * Chooses a tile's sprite by testing its rules, in list order, against the eight cells around a
 * position. GetSprite takes the cells from NeighborPositions and lets the virtual RuleMatch judge
 * them, so a derived tile can give conditions other meanings.
 */
#include "Engine/World/IsometricRuleTile.h"

#include "Engine/World/Tilemap.h"

namespace Engine::World {

std::array<Core::Vec3Int, 8> IsometricRuleTile::NeighborPositions(Core::Vec3Int p) {
    return {{{p.x - 1, p.y + 1, p.z},
             {p.x, p.y + 1, p.z},
             {p.x + 1, p.y + 1, p.z},
             {p.x - 1, p.y, p.z},
             {p.x + 1, p.y, p.z},
             {p.x - 1, p.y - 1, p.z},
             {p.x, p.y - 1, p.z},
             {p.x + 1, p.y - 1, p.z}}};
}

bool IsometricRuleTile::RuleMatch(int32_t kind, const Tile* other) const {
    switch (kind) {
        case Neighbor::This:
            // Compares the objects themselves, so two tiles with equal contents still count as
            // different.
            return other == this;
        case Neighbor::NotThis:
            return other != this;
        default:
            // 0 means "any", and a kind this tile does not know constrains nothing.
            return true;
    }
}

Render::Sprite* IsometricRuleTile::GetSprite(const Tilemap& tilemap, Core::Vec3Int position) const {
    const auto around = NeighborPositions(position);
    for (const Rule& rule : rules) {
        bool all = true;
        for (size_t i = 0; i < around.size() && all; ++i)
            all = RuleMatch(rule.neighbors[i], tilemap.GetTile(around[i]));
        // A matching rule ends the search even when its sprite is null.
        if (all) return rule.sprite;
    }
    return Sprite();
}

}  // namespace Engine::World
