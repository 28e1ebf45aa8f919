// Path finding: the greedy walk over the longest leg the shipped data makes an actor walk, and
// across an open 64 x 64 grid. Each is one search; the target is below 20 us.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "Engine/Core/Log.h"
#include "Game/DataCheck/DataChecks.h"
#include "Game/Map/GreedyPathFinder.h"
#include "Game/Map/WorldData.h"

namespace {

using Game::Abstraction::MapCell;
using Game::Map::GreedyPathFinder;

void Search(benchmark::State& state, const GreedyPathFinder::CellMap& cells, const MapCell& from, const MapCell& to) {
    GreedyPathFinder finder;
    std::vector<MapCell> buffer;
    // This untimed search checks that the leg can be walked and lets buffer grow before the
    // allocations are first read; the timed searches reuse the same finder and buffer.
    if (!finder.TryFindPath(cells, from, to, buffer)) state.SkipWithError("the leg cannot be walked");
    const size_t before = Bench::Allocations();
    size_t searches = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.TryFindPath(cells, from, to, buffer));
        ++searches;
    }
    // The length of the path that the last search left in buffer.
    state.counters["cells"] = static_cast<double>(buffer.size());
    state.counters["allocations_per_search"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(searches));
}

void LongestAuthoredLeg(benchmark::State& state) {
    Engine::Core::Log::SetConsoleEnabled(false);
    Game::DataCheck::DataCheckContext data(ACADEMY_SOURCE_DATA);
    Game::DataCheck::DataChecker checker;
    Game::DataCheck::RegisterGameRules(checker);
    // The rules run before Legs() is read, since the legs come from the data check.
    checker.Run(data);
    const auto& world = Game::Map::WorldData::Of(data);
    // The leg of the most steps among every leg the data check walks.
    GreedyPathFinder finder;
    std::vector<MapCell> buffer;
    const MapCell* from = nullptr;
    const MapCell* to = nullptr;
    size_t longest = 0;
    for (const auto& leg : data.Legs()) {
        const auto* a = world.Find(leg.from);
        const auto* b = world.Find(leg.to);
        // A leg with an end the world doesn't hold, or with no path, is passed over. The strict
        // comparison keeps the first of equal paths: lengths 12, 30, 30 leave the second leg
        // chosen.
        if (a && b && finder.TryFindPath(world.cells, *a, *b, buffer) && buffer.size() > longest) {
            longest = buffer.size();
            from = a;
            to = b;
        }
    }
    // Still null when no leg gave a path of at least one cell.
    if (!from) {
        state.SkipWithError("no leg to walk");
        return;
    }
    state.SetLabel(from->cellId.ToString() + " to " + to->cellId.ToString());
    Search(state, world.cells, *from, *to);
}

void OpenGrid(benchmark::State& state) {
    GreedyPathFinder::CellMap cells;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            // The 252 border cells differ from the 3844 inside them only in position and in this
            // flag.
            const bool ring = x == 0 || y == 0 || x == 63 || y == 63;
            cells.emplace(Engine::Core::Vec3Int(x, y, 0), MapCell({x, y, 0}, {}, !ring, {}, true, 0));
        }
    // Opposite corners just inside the ring, 61 cells apart on both axes; at() would throw if
    // either cell were absent from the map.
    Search(state, cells, cells.at({1, 1, 0}), cells.at({62, 62, 0}));
}

}  // namespace

BENCHMARK(LongestAuthoredLeg)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenGrid)->Unit(benchmark::kMicrosecond);
