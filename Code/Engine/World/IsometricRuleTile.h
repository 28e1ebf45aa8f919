#pragma once
// A tile that picks its picture from rules over its eight neighbours on the same layer: the
// first rule whose every neighbour condition holds gives the sprite, else the tile's own.
//
// Neighbours are given in the order (x - 1, y + 1), (x, y + 1), (x + 1, y + 1), (x - 1, y),
// (x + 1, y), (x - 1, y - 1), (x, y - 1), (x + 1, y - 1), at the cell's own z. A condition is
// 0 (any neighbour), This (1: the same tile) or NotThis (2: another tile or none); derived
// kinds add their own through RuleMatch.
#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/World/Tile.h"

namespace Engine::World {

class IsometricRuleTile : public Tile {
public:
    struct Neighbor {
        static constexpr int32_t This = 1;
        static constexpr int32_t NotThis = 2;
    };

    struct Rule {
        std::array<int32_t, 8> neighbors{};
        Render::Sprite* sprite = nullptr;
        template <class V>
        void Fields(V& v) {
            v("neighbors", neighbors);
            v("sprite", sprite);
        }
    };

    template <class V>
    void Fields(V& v) {
        Tile::Fields(v);
        v("rules", rules);
    }

    const std::vector<Rule>& Rules() const { return rules; }
    void SetRules(std::vector<Rule> r) { rules = std::move(r); }

    Render::Sprite* GetSprite(const Tilemap& tilemap, Core::Vec3Int position) const override;

    // Whether the neighbour tile (null: no tile) satisfies the condition kind.
    virtual bool RuleMatch(int32_t kind, const Tile* other) const;

    // The neighbour cells of a position, in rule order.
    static std::array<Core::Vec3Int, 8> NeighborPositions(Core::Vec3Int position);

private:
    std::vector<Rule> rules;
};

}  // namespace Engine::World
