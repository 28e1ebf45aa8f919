// A frame of walking students on the academy's map: the game loop's share of each student
// (move it along its path, or find the path of its next leg when the last one ended), with
// students walking the spine of the academy back and forth. Targets: below 0.3 ms for 500
// students and 1.2 ms for 2,000, growing linearly, and nothing allocated in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IPathManager.h"
#include "Game/DataCheck/DataChecks.h"
#include "Game/Map/GreedyPathFinder.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/StationDirections.h"
#include "Game/Student/Student.h"

namespace {

using Engine::Core::Vec3Int;
using Game::Abstraction::MapCell;

struct PathFinder final : Game::Abstraction::IPathManager {
    explicit PathFinder(const Game::Map::GreedyPathFinder::CellMap& cells) : cells(cells) {}
    bool TryFindPath(const MapCell& start, const MapCell& end, std::vector<MapCell>& buffer) override {
        return finder.TryFindPath(cells, start, end, buffer);
    }
    const Game::Map::GreedyPathFinder::CellMap& cells;
    Game::Map::GreedyPathFinder finder;
};

void WalkingStudents(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    const auto& world = Game::Map::WorldData::Of(data);
    // Waypoints along the academy: lobby, hallway, middle hall, the walk above the mid exam.
    const std::vector<Vec3Int> route{{-6, 5, 0}, {2, 2, 0},  {19, 1, 0},  {31, -8, 0}, {44, 2, 0},
                                     {62, 2, 0}, {44, 2, 0}, {31, -8, 0}, {19, 1, 0},  {2, 2, 0}};
    PathFinder paths(world.cells);
    Game::Abstraction::IPathManager* manager = &paths;
    const int n = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Game::Student::Student>> students;
    std::vector<size_t> next(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto s = std::make_unique<Game::Student::Student>(i, std::make_unique<Game::Station::StationDirections>());
        const size_t at = static_cast<size_t>(i) % route.size();
        s->SetPosition(world.cells.at(route[at]).cellCenter);
        next[static_cast<size_t>(i)] = at + 1;
        students.push_back(std::move(s));
    }
    const float speed = 1.5f, dt = 1.0f / 60.0f;
    auto frame = [&] {
        for (size_t i = students.size(); i-- > 0;) {
            auto& s = *students[i];
            auto* path = s.Path();
            auto* queue = s.DestinationQueue();
            if (path->IsFinished()) {
                if (queue->Count() == 0) {
                    queue->Enqueue(route[next[i] % route.size()]);
                    ++next[i];
                }
                const Vec3Int under = world.mapManager->CellUnder(s.Position()).value();
                path->FindPath(world.cells.at(under), world.cells.at(queue->Dequeue()), manager);
            } else {
                s.ActorPath().PerformMovement(speed, dt);
            }
        }
    };
    // A while first, so every student is under way and every buffer has grown.
    for (int i = 0; i < 2000; ++i) frame();
    const size_t before = Bench::Allocations();
    size_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["students"] = n;
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames));
}

}  // namespace

BENCHMARK(WalkingStudents)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
