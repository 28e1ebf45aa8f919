/*
 * Checks the final exam's data in two steps and reports each finding as text. The first step needs
 * only the scene: it tests every lane's position count and animation states, then every station's
 * judges. The second needs the map's cells too: it rebuilds the way each student walks as legs
 * from cell to cell and hands them to the map's leg check. The registered rule runs both in this
 * order and stops early when the scene or the cells are absent.
 */
#include "Game/Station/Visuals/FinalExamChecks.h"

#include <fmt/format.h>

#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/SceneObject.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/MapChecks.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/Data/StudentStationData.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/Visuals/FinalExamVisual.h"

namespace Game::Station::Visuals {

using Engine::Core::Vec3Int;
using Engine::Render::AnimatorController;
using Engine::Render::AnimatorState;

namespace {

// These names must match the ones that FinalExamPhasesController hashes. A state played there but
// not listed here would go unchecked.
constexpr const char* PhaseStates[] = {"idle",       "sit_success",   "sit_fail",      "come_success", "come_fail",
                                       "stay_success", "stay_fail", "throw_success", "throw_fail"};

// Looks through the state's own clip and the clips of its motions; one event with the name is
// enough.
bool Fires(const AnimatorState& state, const char* function) {
    for (const auto& e : state.clip.events)
        if (e.function == function) return true;
    for (const auto& motion : state.clips)
        for (const auto& e : motion.clip.events)
            if (e.function == function) return true;
    return false;
}

// The events of a state whose argument the phase player's method would refuse.
void CheckArguments(const AnimatorState& state, const FinalExamPhasesController& phases, const std::string& lane,
                    std::vector<std::string>& out) {
    const auto& registry = Engine::Assets::TypeRegistry::Instance();
    // An event whose function the registry does not find on the phase player is passed over here;
    // only a method that is found and refuses the argument is reported.
    auto check = [&](const Engine::Render::AnimationEvent& e) {
        const auto* m = registry.FindMethod(phases, e.function);
        if (m && !m->Accepts(e.argument))
            out.push_back(fmt::format("the lane '{}': the state \"{}\" calls {} with \"{}\", which it does not take",
                                      lane, state.name, e.function, e.argument));
    };
    for (const auto& e : state.clip.events) check(e);
    for (const auto& motion : state.clips)
        for (const auto& e : motion.clip.events) check(e);
}

// Null as soon as one link is absent: no station, no state, or data of another type. The callers
// then count no seats and build no legs.
const Data::StudentStationData* StationDataOf(const FinalExamVisual& visual) {
    auto* station = visual.Station();
    auto* state = station ? station->State() : nullptr;
    return state ? dynamic_cast<const Data::StudentStationData*>(state->BaseData()) : nullptr;
}

}  // namespace

std::vector<std::string> CheckFinalExamLanes(const Engine::Core::Scene& scene) {
    std::vector<std::string> out;
    std::vector<FinalExamStudentSeatVisual*> lanes;
    scene.FindAll(lanes, true);
    for (const auto* lane : lanes) {
        const std::string name = lane->ObjectName();
        const auto n = lane->ExamPhaseYPositions().size();
        // The walk plays one phase per position except the last, which is the exit spot. Six
        // positions give the five phases; a seventh would make the walk ask for phase 5, for which
        // PhaseState throws.
        if (n < 2 || n > 6)
            out.push_back(fmt::format("the lane '{}' has {} examPhaseYPositions, not 2 to 6 (the phases and the exit spot)",
                                      name, n));
        const auto* phases = lane->ExamPhases();
        const auto* animator = phases ? phases->GetAnimator() : nullptr;
        const AnimatorController* controller = animator ? animator->Controller() : nullptr;
        if (!controller) {
            out.push_back(fmt::format("the lane '{}' has no animation player with a controller", name));
            // The state checks below need the controller, so the lane ends here with this one
            // finding, besides a wrong position count.
            continue;
        }
        for (const char* stateName : PhaseStates) {
            const auto* state = controller->FindState(stateName);
            if (!state) {
                out.push_back(fmt::format("the lane '{}': its controller {} has no state \"{}\"", name,
                                          controller->AssetName(), stateName));
                // Without the state there are no events to look at; the remaining names are still
                // checked.
                continue;
            }
            if (!Fires(*state, "AnimationEnded"))
                out.push_back(fmt::format("the lane '{}': the state \"{}\" fires no \"AnimationEnded\" (the lane "
                                          "would wait for ever)",
                                          name, stateName));
            CheckArguments(*state, *phases, name, out);
        }
    }
    std::vector<FinalExamVisual*> visuals;
    scene.FindAll(visuals, true);
    for (const auto* visual : visuals) {
        for (const auto* judge : visual->Judges()) {
            const auto* animator = judge ? judge->GetAnimator() : nullptr;
            const auto* controller = animator ? animator->Controller() : nullptr;
            if (!controller) {
                out.push_back(fmt::format("the final exam '{}' has a judge without an animator controller",
                                          visual->ObjectName()));
                continue;
            }
            for (const char* trigger : {"Pass", "Fail"}) {
                // The lookup goes by hash, as the judge's own SetTrigger does. A parameter with
                // the right name but another type is reported as well.
                const int32_t i = controller->FindParameter(Engine::Render::AnimatorHash(trigger));
                if (i < 0 || controller->Parameters()[static_cast<size_t>(i)].type !=
                                 Engine::Render::AnimatorParameterType::Trigger)
                    out.push_back(fmt::format("the judge's controller {} has no trigger \"{}\"", controller->AssetName(),
                                              trigger));
            }
        }
        const auto* data = StationDataOf(*visual);
        // Without station data the seat count is 0, so the comparison below reports nothing.
        const size_t seats = data ? data->SeatSettings().SeatPositions().size() : 0;
        if (visual->Judges().size() < seats)
            out.push_back(fmt::format("the final exam '{}' has {} judges for {} seats", visual->ObjectName(),
                                      visual->Judges().size(), seats));
    }
    return out;
}

// Returns no legs when the station data, the lane template or its positions are absent. The
// template's positions serve for every seat, since they are only y values; the x comes from the
// seat.
std::vector<DataCheck::Leg> FinalExamLaneLegs(const FinalExamVisual& visual, std::vector<std::string>& outside) {
    std::vector<DataCheck::Leg> legs;
    const auto* data = StationDataOf(visual);
    const auto* lane = visual.LaneTemplate();
    if (!data || !lane || lane->ExamPhaseYPositions().empty()) return legs;
    const Vec3Int start = data->StationStartPosition();
    const auto size = data->StationDimensions();
    const std::string room = data->Name();
    // The upper bounds are exclusive: a room that starts at x 10 and is 4 wide holds x 10 to 13.
    auto inRoom = [&](Vec3Int c) {
        return c.x >= start.x && c.x < start.x + size.x && c.y >= start.y && c.y < start.y + size.y;
    };
    const auto& exitPath = data->PathSettings()->StationExitPath();
    const auto& ys = lane->ExamPhaseYPositions();
    const auto& seats = data->SeatSettings().SeatPositions();
    for (size_t s = 0; s < seats.size(); ++s) {
        const Vec3Int seat{seats[s].x, seats[s].y, 0};
        const std::string what = fmt::format("{} lane {}", room, s);
        // The same stops as in the walk: the seat, the cell below it, then each position. A seat
        // at (5, 10) with positions 7, 4 and 1 gives (5, 10), (5, 9), (5, 7), (5, 4) and (5, 1),
        // so four legs, and a fifth to the exit path if there is one.
        std::vector<Vec3Int> cells{seat, {seat.x, seat.y - 1, 0}};
        for (int32_t y : ys) cells.push_back({seat.x, y, 0});
        // A cell outside the room is reported but kept in the list, so its legs are still built
        // and checked.
        for (const auto c : cells)
            if (!inRoom(c)) outside.push_back(fmt::format("{}: the cell ({}, {}) lies outside the room", what, c.x, c.y));
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            legs.push_back({cells[i], cells[i + 1], fmt::format("{} [{}] to [{}]", what, i, i + 1)});
        if (!exitPath.empty()) legs.push_back({cells.back(), exitPath.front(), what + " exit spot to the exit path"});
    }
    return legs;
}

void RegisterFinalExamChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("final exam lanes", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        if (!world.scene) return;
        for (auto& v : CheckFinalExamLanes(*world.scene)) report.Violation("final exam lanes", v);
        // The lanes' own findings are already reported at this point; only the legs need the map's
        // cells.
        if (world.cells.empty()) return;
        std::vector<FinalExamVisual*> visuals;
        world.scene->FindAll(visuals, true);
        for (const auto* visual : visuals) {
            std::vector<std::string> outside;
            const auto legs = FinalExamLaneLegs(*visual, outside);
            for (auto& v : outside) report.Violation("final exam lanes", v);
            for (auto& v : Map::CheckLegs(world, legs)) report.Violation("final exam lanes", v);
        }
    });
}

}  // namespace Game::Station::Visuals
