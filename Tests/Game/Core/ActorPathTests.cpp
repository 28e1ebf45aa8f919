// Walking actors: destination queues, paths walked from centre to centre, and the vector
// helpers they use.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/Core/ActorDestinationQueue.h"
#include "Game/Core/ActorPath.h"
#include "Game/Core/Utils/VectorUtils.h"

namespace {

using Engine::Core::Vec3;
using Engine::Core::Vec3Int;
using Game::Abstraction::MapCell;
using Game::Core::ActorPath;
using Game::Core::Utils::VectorUtils;

struct Agent final : Game::Abstraction::IPathAgent {
    Game::Abstraction::IActorDestinations* DestinationQueue() const override { return nullptr; }
    Game::Abstraction::IPath* Path() const override { return nullptr; }
    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 p) override { position = p; }
    Vec3 position{};
};

// Hands out a fixed route, or none.
struct ScriptedPaths final : Game::Abstraction::IPathManager {
    bool TryFindPath(const MapCell&, const MapCell&, std::vector<MapCell>& buffer) override {
        if (route.empty()) return false;
        buffer = route;
        return true;
    }
    std::vector<MapCell> route;
};

MapCell Cell(int x, int y, Vec3 centre) {
    return MapCell({x, y, 0}, centre, true, {}, true, 0);
}

TEST(ActorDestinationQueue, IsFirstInFirstOutAcrossItsGrowth) {
    Game::Core::ActorDestinationQueue q;
    EXPECT_THROW(q.Dequeue(), std::out_of_range);
    EXPECT_THROW(q.Peek(), std::out_of_range);
    EXPECT_THROW(q.PeekLast(), std::out_of_range);
    // Wrap the ring around before it has to grow, then grow it while wrapped.
    for (int i = 0; i < 6; ++i) q.Enqueue({i, 0, 0});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(q.Dequeue(), Vec3Int(i, 0, 0));
    for (int i = 6; i < 20; ++i) q.Enqueue({i, 0, 0});
    EXPECT_EQ(q.Count(), 16);
    EXPECT_EQ(q.Peek(), Vec3Int(4, 0, 0));
    EXPECT_EQ(q.PeekLast(), Vec3Int(19, 0, 0));
    const auto all = q.ToArray();
    ASSERT_EQ(all.size(), 16u);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(all[i], Vec3Int(4 + i, 0, 0));
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
}

TEST(VectorUtils, PassedDestinationLooksAlongTheDirection) {
    EXPECT_FALSE(VectorUtils::PassedDestination({0, 0, 0}, {1, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(VectorUtils::PassedDestination({1.5f, 0, 0}, {1, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(VectorUtils::PassedDestination({1, 0.000001f, 0}, {1, 0, 0}, {-1, 0, 0}));
    // Sideways counts as passed (the dot product is 0).
    EXPECT_TRUE(VectorUtils::PassedDestination({1, 1, 0}, {1, 0, 0}, {1, 0, 0}));
}

TEST(VectorUtils, MovementRotationAndAngles) {
    const Vec3 m = VectorUtils::GetMovementVector({0, 0, 5}, {3, 4, -2});
    EXPECT_FLOAT_EQ(m.x, 0.6f);
    EXPECT_FLOAT_EQ(m.y, 0.8f);
    EXPECT_EQ(m.z, 0);
    EXPECT_EQ(VectorUtils::GetMovementVector({1, 1, 0}, {1, 1.000001f, 9}), Vec3());
    // A positive angle turns clockwise.
    const Vec3 r = VectorUtils::RotateVector(Vec3{0, 1, 2}, 90);
    EXPECT_NEAR(r.x, 1, 1e-6f);
    EXPECT_NEAR(r.y, 0, 1e-6f);
    EXPECT_EQ(r.z, 2);
    EXPECT_FLOAT_EQ(VectorUtils::ToAngle({0, -1, 0}), -90);
    const auto around = VectorUtils::GetSurrounding({4, 7, 3});
    EXPECT_EQ(around[0], Vec3Int(3, 8, 0));
    EXPECT_EQ(around[4], Vec3Int(5, 7, 0));
    EXPECT_EQ(around[7], Vec3Int(5, 6, 0));
}

// One walking scenario: a route, where the agent stands and which way it last moved, a number
// of frames at a speed; what it ends with. A new path stands on (0, 0, 0), so a route from A
// changes cell only when it leaves A.
struct Walk {
    const char* name;
    std::vector<MapCell> route;
    Vec3 start;
    Vec3 facing;
    int frames;
    float speed;
    float delta;
    Vec3 position;
    bool finished;
    int index;
    int cellChanges;
};

void PrintTo(const Walk& w, std::ostream* os) {
    *os << w.name;
}

class ActorPathWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(ActorPathWalk, EndsWhereItShould) {
    const Walk& w = GetParam();
    Agent agent;
    agent.position = w.start;
    ActorPath path(agent);
    path.SetMovementVector(w.facing);
    int changes = 0;
    path.CurrentCellChanged().Subscribe([&] { ++changes; });
    ScriptedPaths paths;
    paths.route = w.route;
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(w.route.front(), w.route.back(), manager);
    for (int i = 0; i < w.frames && !path.IsFinished(); ++i) path.PerformMovement(w.speed, w.delta);
    EXPECT_NEAR(agent.position.x, w.position.x, 1e-5f);
    EXPECT_NEAR(agent.position.y, w.position.y, 1e-5f);
    EXPECT_NEAR(agent.position.z, w.position.z, 1e-5f);
    EXPECT_EQ(path.IsFinished(), w.finished);
    EXPECT_EQ(path.CurrentIndex(), w.index);
    EXPECT_EQ(changes, w.cellChanges);
}

const MapCell A = Cell(0, 0, {0, 0, 0});
const MapCell B = Cell(1, 0, {1, 0, 5});
const MapCell C = Cell(2, 0, {2, 0, 5});
const MapCell BesideA = Cell(0, 1, {0, 0, 0});  // drawn on A's centre (an offset)

INSTANTIATE_TEST_SUITE_P(
    Scenarios, ActorPathWalk,
    ::testing::Values(
        // Start equals end: no stepping, finished and snapped in the first frame.
        Walk{"OneCell", {B}, {1, 0, 0}, {}, 1, 1, 0.1f, {1, 0, 5}, true, 0, 1},
        // Already past the second centre: the index advances and the walk ends in one frame.
        Walk{"AlreadyPast", {A, B}, {1.2f, 0, 0}, {1, 0, 0}, 1, 1, 0.1f, {1, 0, 5}, true, 1, 1},
        // Two cells on one centre: no movement, the index advances at once.
        Walk{"SameCentre", {A, BesideA}, {0, 0, 0}, {}, 1, 1, 0.1f, {0, 0, 0}, true, 1, 1},
        // Facing the way it walks, the actor keeps A's depth until it reaches the middle...
        Walk{"BeforeTheMiddle", {A, B}, {0, 0, 0}, {1, 0, 0}, 2, 1, 0.2f, {0.4f, 0, 0}, false, 0, 0},
        // ...and takes B's depth in the frame that starts at the middle.
        Walk{"AtTheMiddle", {A, B}, {0, 0, 0}, {1, 0, 0}, 3, 1, 0.25f, {0.75f, 0, 5}, false, 0, 0},
        // Walking on: cells change on the way and it snaps onto the last centre.
        Walk{"ThreeCells", {A, B, C}, {0, 0, 0}, {1, 0, 0}, 100, 1, 0.3f, {2, 0, 5}, true, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ActorPath, PauseFreezesTheWalk) {
    Agent agent;
    ActorPath path(agent);
    ScriptedPaths paths;
    paths.route = {A, B};
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(A, B, manager);
    path.SetPause(true);
    for (int i = 0; i < 10; ++i) path.PerformMovement(1, 0.5f);
    EXPECT_EQ(agent.position, Vec3());
    EXPECT_FALSE(path.IsFinished());
    path.SetPause(false);
    for (int i = 0; i < 10 && !path.IsFinished(); ++i) path.PerformMovement(1, 0.5f);
    EXPECT_TRUE(path.IsFinished());
}

TEST(ActorPath, AFailedSearchWarnsAndKeepsThePath) {
    Engine::Core::LogCapture log;
    Agent agent;
    ActorPath path(agent);
    ScriptedPaths paths;
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(A, C, manager);
    EXPECT_TRUE(path.IsFinished());
    EXPECT_TRUE(log.Contains(Engine::Core::LogLevel::Warning, "Could not find a path from (0, 0, 0) to (2, 0, 0)"));
    Game::Abstraction::IPathManager* none = nullptr;
    path.FindPath(A, C, none);
    EXPECT_EQ(log.Count("Could not find a path"), 2);
}

TEST(ActorPath, FacingIsSetOnlyWhileIdle) {
    Agent agent;
    ActorPath path(agent);
    path.SetMovementVector({0, 1, 0});
    EXPECT_EQ(path.MovementVector(), Vec3(0, 1, 0));
    ScriptedPaths paths;
    paths.route = {A, B};
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(A, B, manager);
    path.SetMovementVector({-1, 0, 0});
    EXPECT_EQ(path.MovementVector(), Vec3(0, 1, 0));
}

TEST(ActorPath, ARestoreIsSilentUntilTheActorLeavesItsCell) {
    Agent agent;
    agent.position = A.cellCenter;
    ActorPath path(agent);
    int changes = 0;
    path.CurrentCellChanged().Subscribe([&] { ++changes; });
    const std::vector<MapCell> cells{A, B, C};
    path.LoadState(A, C, cells, {1, 0, 0}, 0, false);
    EXPECT_EQ(changes, 0);
    path.PerformMovement(1, 0.1f);
    EXPECT_EQ(changes, 0);  // still on A
    path.LoadState(A, C, cells, {1, 0, 0}, 1, false);
    path.PerformMovement(1, 0.1f);
    EXPECT_EQ(changes, 1);  // restored on A, walking from B
}

TEST(ActorPath, ARestoredIndexPastItsCellsEndsTheWalk) {
    Agent agent;
    ActorPath path(agent);
    const std::vector<MapCell> cells{A, B};
    path.LoadState(A, B, cells, {}, 7, false);
    path.PerformMovement(1, 0.1f);
    EXPECT_TRUE(path.IsFinished());
    EXPECT_TRUE(path.PathCells().empty());
    path.LoadState(A, B, {}, {}, 0, false);
    path.PerformMovement(1, 0.1f);
    EXPECT_TRUE(path.IsFinished());
}

TEST(ActorPath, FlushForgetsTheRouteButNotTheCells) {
    Agent agent;
    ActorPath path(agent);
    ScriptedPaths paths;
    paths.route = {A, B, C};
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(A, C, manager);
    path.Flush();
    EXPECT_TRUE(path.IsFinished());
    EXPECT_TRUE(path.PathCells().empty());
    EXPECT_EQ(path.CurrentCell().cellId, A.cellId);
    EXPECT_EQ(path.TargetCell().cellId, C.cellId);
}

TEST(ActorPath, PerformMovementReadsTheFramesGameTime) {
    Engine::Core::Application app;
    app.Step(0.5);  // a long frame is capped at a third of a second
    Agent agent;
    ActorPath path(agent);
    ScriptedPaths paths;
    paths.route = {A, C};
    Game::Abstraction::IPathManager* manager = &paths;
    path.FindPath(A, C, manager);
    path.PerformMovement(3);
    EXPECT_NEAR(agent.position.x, 1.0f, 1e-5f);
}

}  // namespace
