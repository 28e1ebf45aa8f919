/*
 * Checks the classroom pictures of a scene against their classroom data and reports each problem
 * as one line of text. CheckClassroomVisuals finds the pictures, gets each one's data through its
 * station and runs the checks on props, places and teacher, which append to one shared list.
 * RegisterClassroomVisualChecks wraps this as a data-check rule and turns each line into a
 * violation. An empty list means no problem was found.
 */
#include "Game/Station/Visuals/ClassroomVisualChecks.h"

#include <fmt/format.h>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/Data/ClassroomData.h"
#include "Game/Station/StationChecks.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/Visuals/ClassroomSeatVisual.h"
#include "Game/Station/Visuals/ClassroomVisual.h"

namespace Game::Station::Visuals {

using Engine::Core::Vec3Int;

namespace {

// What a cell collides with in its classroom, or empty when it stands clear inside it.
std::string Clash(const Data::ClassroomData& data, Vec3Int cell) {
    const Vec3Int start = data.StationStartPosition();
    const auto size = data.StationDimensions();
    // The far edges are exclusive: a start x of 4 with size 3 covers cells 4, 5 and 6, and 7 is
    // outside. z is not compared.
    if (cell.x < start.x || cell.y < start.y || cell.x >= start.x + size.x || cell.y >= start.y + size.y)
        return "outside the room";
    for (const auto& [c, field] : NamedCells(data))
        if (c.x == cell.x && c.y == cell.y) return "on " + field;
    return {};
}

void CheckProps(const ClassroomVisual& visual, const Data::ClassroomData& data, std::vector<std::string>& out) {
    const auto presets = static_cast<int32_t>(data.ClassUpgrade().ClassLevels().size());
    if (presets > ClassroomVisual::PropLevels)
        out.push_back(fmt::format("{}: {} class presets, more than {}", Where(data), presets, ClassroomVisual::PropLevels));
    // Null when the seat template is another kind of seat picture; then only the room's own props
    // count.
    const auto* seat = dynamic_cast<const ClassroomSeatVisual*>(visual.SeatTemplate());
    // With 12 presets the count is reported once above and only levels 1 to 10 are searched, since
    // no list exists beyond them.
    for (int32_t level = 1; level <= std::min(presets, ClassroomVisual::PropLevels); ++level) {
        bool found = false;
        const auto& room = visual.PropProgressions();
        // Lists are zero-based: level 3 looks at room[2], or at a seat entry with index 2. One
        // non-empty list from either side is enough.
        if (static_cast<size_t>(level) <= room.size()) found = !room[static_cast<size_t>(level - 1)].props.empty();
        if (seat)
            for (const auto& p : seat->PropProgressions()) found = found || (p.index == level - 1 && !p.props.empty());
        if (!found) out.push_back(fmt::format("{}: no props for major level {}", Where(data), level));
    }
}

void CheckPlaces(const ClassroomVisual& visual, const Data::ClassroomData& data, const Engine::World::Grid* grid,
                 std::vector<std::string>& out) {
    if (visual.TeacherPositions().empty()) out.push_back(fmt::format("{}: no teacher positions", Where(data)));
    // Positions can be turned into cells only with a grid, so without one this part is skipped;
    // the booster carries its own cell and is checked either way.
    if (grid)
        for (size_t i = 0; i < visual.TeacherPositions().size(); ++i) {
            const Vec3Int cell = grid->WorldToCell(visual.TeacherPositions()[i]);
            if (const auto clash = Clash(data, cell); !clash.empty())
                out.push_back(fmt::format("{}: teacher position {} (cell {}, {}) is {}", Where(data), i, cell.x, cell.y,
                                          clash));
        }
    auto* booster = data.StationBooster();
    if (!booster) return;
    if (const auto clash = Clash(data, booster->Position()); !clash.empty())
        out.push_back(fmt::format("{}: the booster's cell ({}, {}) is {}", Where(data), booster->Position().x,
                                  booster->Position().y, clash));
    if (!booster->Visual() || !booster->Visual()->RootHasComponent("BoosterVisual"))
        out.push_back(fmt::format("{}: the booster has no picture with a BoosterVisual", Where(data)));
}

void CheckTeacher(const Data::ClassroomData& data, std::vector<std::string>& out) {
    auto* teacher = data.TeacherTemplate();
    // A classroom without a teacher template passes; with one, both the hired teacher's picture
    // and the placeholder are required, as ClassroomVisual may create either.
    if (!teacher) return;
    if (!teacher->Visuals() || !teacher->Visuals()->RootHasComponent("TeacherVisual"))
        out.push_back(fmt::format("{}: the teacher {} has no picture with a TeacherVisual", Where(data), teacher->AssetName()));
    if (!teacher->VisualsInactive() || !teacher->VisualsInactive()->RootHasComponent("TeacherVisualInactive"))
        out.push_back(fmt::format("{}: the teacher {} has no placeholder with a TeacherVisualInactive", Where(data),
                                  teacher->AssetName()));
}

}  // namespace

std::vector<std::string> CheckClassroomVisuals(const Engine::Core::Scene& scene, const Engine::World::Grid* grid) {
    std::vector<std::string> out;
    std::vector<ClassroomVisual*> visuals;
    scene.FindAll(visuals, true);
    for (auto* visual : visuals) {
        auto* station = visual->Station();
        // The state is taken from the station, as the picture's own ClassroomState is null until
        // its Initialize has run.
        auto* state = station ? dynamic_cast<State::ClassroomState*>(station->State()) : nullptr;
        auto* data = state ? state->FullData() : nullptr;
        if (!data) {
            out.push_back(fmt::format("the classroom picture on '{}' shows no classroom", visual->ObjectName()));
            continue;
        }
        CheckProps(*visual, *data, out);
        CheckPlaces(*visual, *data, grid, out);
        CheckTeacher(*data, out);
    }
    return out;
}

void RegisterClassroomVisualChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("classroom pictures", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // Without a scene or a StudentStationManager the rule reports nothing. The grid may be
        // missing too, which CheckPlaces allows for.
        if (!world.scene || !world.Find<StudentStationManager>()) return;
        for (auto& v : CheckClassroomVisuals(*world.scene, world.Find<Engine::World::Grid>()))
            report.Violation("classroom pictures", v);
    });
}

}  // namespace Game::Station::Visuals
