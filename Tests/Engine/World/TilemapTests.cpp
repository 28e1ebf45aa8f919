// Sparse tile-map layers and rule tiles.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/World/IsometricRuleTile.h"
#include "Engine/World/Tilemap.h"

using Engine::Core::Color;
using Engine::Core::Matrix4x4;
using Engine::Core::Vec3Int;
using Engine::World::IsometricRuleTile;
using Engine::World::Tile;
using Engine::World::TileChangeData;
using Engine::World::Tilemap;

namespace {

class TilemapTest : public ::testing::Test {
protected:
    // The layer's object has no grid above it: cells, colours and transforms can be stored and
    // read without one.
    TilemapTest() {
        auto& scene = app.CreateScene("map");
        map = &scene.CreateObject("Layer").AddComponent<Tilemap>();
    }
    Engine::Core::Application app;
    Tilemap* map = nullptr;
    // Neither tile has a picture; the tests tell them apart by address.
    Tile stone{"stone", nullptr};
    Tile grass{"grass", nullptr};
};

TEST_F(TilemapTest, CellsAtBothDepthsAreIndependent) {
    // The depth is part of what identifies a cell, so filling (1, 2, 1) leaves (1, 2, 0) empty.
    // TileChangeData sets tile, colour and transform in one call.
    map->SetTile(TileChangeData{{1, 2, 1}, &stone, Color(1, 0, 0, 1), Matrix4x4::Translate({0, 0, 2.5f})});
    EXPECT_TRUE(map->HasTile({1, 2, 1}));
    EXPECT_FALSE(map->HasTile({1, 2, 0}));
    EXPECT_EQ(map->GetTile({1, 2, 1}), &stone);
    EXPECT_EQ(map->GetColor({1, 2, 1}), Color(1, 0, 0, 1));
    // A translation lies in the fourth row of the matrix, so m[3][2] is its z part.
    EXPECT_FLOAT_EQ(map->GetTransformMatrix({1, 2, 1}).m[3][2], 2.5f);
    // An empty cell reads white and untransformed.
    EXPECT_EQ(map->GetTile({1, 2, 0}), nullptr);
    EXPECT_EQ(map->GetColor({1, 2, 0}), Color::White());
    EXPECT_EQ(map->GetTransformMatrix({1, 2, 0}), Matrix4x4::Identity());
}

TEST_F(TilemapTest, ColourAndTransformNeedATile) {
    // Both calls meet an empty cell and must not create an entry for it.
    map->SetColor({0, 0, 0}, Color(0, 1, 0, 1));
    map->SetTransformMatrix({0, 0, 0}, Matrix4x4::Translate({1, 1, 1}));
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    map->SetTile({0, 0, 0}, &grass);
    map->SetColor({0, 0, 0}, Color(0, 1, 0, 1));
    EXPECT_EQ(map->GetColor({0, 0, 0}), Color(0, 1, 0, 1));
    // Setting the tile again starts from the tile's own colour.
    map->SetTile({0, 0, 0}, &stone);
    EXPECT_EQ(map->GetColor({0, 0, 0}), Color::White());
}

TEST_F(TilemapTest, ClearingRemovesCells) {
    map->SetTile({0, 0, 0}, &grass);
    map->SetTile({1, 0, 0}, &grass);
    map->SetTile({2, 0, 0}, &grass);
    // Setting a null tile and calling ClearTile both remove the cell, so one of the three is left.
    map->SetTile({1, 0, 0}, nullptr);
    map->ClearTile({2, 0, 0});
    EXPECT_EQ(map->TileCount(), 1u);
    map->ClearAllTiles();
    EXPECT_EQ(map->TileCount(), 0u);
}

TEST_F(TilemapTest, ARuleTilePicksTheFirstRuleItsNeighboursMeet) {
    Engine::Render::Sprite lone("lone.svg"), endPiece("end.svg"), middle("middle.svg");
    IsometricRuleTile wall;
    IsometricRuleTile::Rule both;
    // Slot 1 is the neighbour at y + 1 and slot 6 the one at y - 1. The slots given as 0 do not
    // stop a match here, where those neighbours are empty.
    both.neighbors = {0, IsometricRuleTile::Neighbor::This, 0, 0, 0, 0, IsometricRuleTile::Neighbor::This, 0};
    both.sprite = &middle;
    IsometricRuleTile::Rule up;
    up.neighbors = {0, IsometricRuleTile::Neighbor::This, 0, 0, 0, 0, IsometricRuleTile::Neighbor::NotThis, 0};
    up.sprite = &endPiece;
    wall.SetRules({both, up});
    // A wall along y: (0, 0), (0, 1), (0, 2); grass at (0, -1).
    for (int y = 0; y < 3; ++y) map->SetTile({0, y, 0}, &wall);
    map->SetTile({0, -1, 0}, &grass);
    // (0, 1) has the wall on both sides and meets the first rule. (0, 0) has it at y + 1 but grass
    // at y - 1, so the first rule fails in slot 6 and the second matches. At (0, 2) slot 1 finds
    // an empty cell, which fails both.
    EXPECT_EQ(wall.GetSprite(*map, {0, 1, 0}), &middle);
    EXPECT_EQ(wall.GetSprite(*map, {0, 0, 0}), &endPiece);  // grass below is "not this"
    EXPECT_EQ(wall.GetSprite(*map, {0, 2, 0}), nullptr);    // no rule: the tile's own picture
}

}  // namespace
