/*
 * Checks what a path record keeps when it is built from a live path. A fake path supplies fixed
 * readings through its getters, and the tests compare the fields of the record with them. The
 * finished flag decides the outcome: an unfinished path is stored with its target, index and
 * route, a finished one with its current cell and movement vector while the rest stays at its
 * defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/SerializedPath.h"

namespace Game::Abstraction {
namespace {

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

// The second vector differs from the id on purpose: Cell(4, 2) has id (4, 2, 0) but vector (2,
// 0.5, 1), so a record that stored the wrong one would not match.
MapCell Cell(int32_t x, int32_t y) {
    return MapCell(Vec3Int(x, y, 0), Vec3(x * 0.5f, y * 0.25f, 1), true, {}, true, 0);
}

// A path whose readings are set directly; only the getters matter here.
class FakePath : public IPath {
public:
    MapCell current = Cell(1, 2);
    MapCell target = Cell(4, 2);
    std::vector<MapCell> cells{Cell(2, 2), Cell(3, 2), Cell(4, 2)};
    bool finished = false;
    Vec3 movement{0.6f, -0.8f, 0};
    // Not zero, so that the index of 0 expected for a finished path can be told from a copied one.
    int32_t index = 1;

    Engine::Core::Event<>& CurrentCellChanged() override { return changed; }
    void FindPath(const MapCell&, const MapCell&, IPathManager*&) override {}
    void PerformMovement(float) override {}
    void LoadState(const MapCell&, const MapCell&, std::span<const MapCell>, Vec3, int32_t, bool) override {}
    void SetMovementVector(Vec3) override {}
    void Flush() override {}
    const MapCell& CurrentCell() const override { return current; }
    const MapCell& TargetCell() const override { return target; }
    const std::vector<MapCell>& PathCells() const override { return cells; }
    bool IsFinished() const override { return finished; }
    Vec3 MovementVector() const override { return movement; }
    int32_t CurrentIndex() const override { return index; }
    bool Pause() const override { return false; }
    void SetPause(bool) override {}

private:
    Engine::Core::Event<> changed;
};

TEST(SerializedPathTest, UnfinishedPathKeepsItsRoute) {
    FakePath path;
    const SerializedPath saved(path);
    EXPECT_FALSE(saved.isFinished);
    EXPECT_EQ(saved.currentCell, Vec3Int(1, 2, 0));
    EXPECT_EQ(saved.targetCell, Vec3Int(4, 2, 0));
    EXPECT_EQ(saved.index, 1);
    ASSERT_TRUE(saved.pathCells.has_value());
    EXPECT_EQ(*saved.pathCells, (std::vector<Vec3Int>{{2, 2, 0}, {3, 2, 0}, {4, 2, 0}}));
    EXPECT_EQ(saved.movementVector.Deserialize(), path.movement);
}

// The route the fake still reports must not leak into the record of a finished path.
TEST(SerializedPathTest, FinishedPathKeepsOnlyPositionAndFacing) {
    FakePath path;
    // Nothing but the flag changes: the fake still reports target (4, 2), index 1 and three cells,
    // so the defaults expected below come from the record itself.
    path.finished = true;
    const SerializedPath saved(path);
    EXPECT_TRUE(saved.isFinished);
    EXPECT_EQ(saved.currentCell, Vec3Int(1, 2, 0));
    EXPECT_EQ(saved.movementVector.Deserialize(), path.movement);
    EXPECT_EQ(saved.index, 0);
    EXPECT_EQ(saved.targetCell, Vec3Int(0, 0, 0));
    EXPECT_FALSE(saved.pathCells.has_value());
}

}  // namespace
}  // namespace Game::Abstraction
