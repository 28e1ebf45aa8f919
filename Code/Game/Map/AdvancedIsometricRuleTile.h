#pragma once
// A rule tile for painting the picture layers with three more neighbour conditions: Any (3,
// some tile), Specified (4, one of tilesToConnect) and Nothing (5, no tile). With alwaysConnect
// the tiles of tilesToConnect count as this tile for This and NotThis; with checkSelf false an
// Any condition is not met by this tile itself.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/World/IsometricRuleTile.h"

namespace Game::Map {

class AdvancedIsometricRuleTile final : public Engine::World::IsometricRuleTile {
public:
    struct Neighbor : Engine::World::IsometricRuleTile::Neighbor {
        static constexpr int32_t Any = 3;
        static constexpr int32_t Specified = 4;
        static constexpr int32_t Nothing = 5;
    };

    template <class V>
    void Fields(V& v) {
        IsometricRuleTile::Fields(v);
        v("alwaysConnect", alwaysConnect);
        v("tilesToConnect", tilesToConnect);
        v("checkSelf", checkSelf);
    }

    bool RuleMatch(int32_t kind, const Engine::World::Tile* other) const override;

    void SetAlwaysConnect(bool v) { alwaysConnect = v; }
    void SetTilesToConnect(std::vector<Engine::World::Tile*> tiles) { tilesToConnect = std::move(tiles); }
    void SetCheckSelf(bool v) { checkSelf = v; }

private:
    bool Connects(const Engine::World::Tile* other) const;

    bool alwaysConnect = false;
    std::vector<Engine::World::Tile*> tilesToConnect;
    bool checkSelf = true;
};

}  // namespace Game::Map
