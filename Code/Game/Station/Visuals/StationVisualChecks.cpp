/*
 * Walks the scene's stations, sites, signs and pools, and the animator controllers among the
 * assets, and turns each broken rule into a readable sentence. The two check functions only
 * collect and return text, so they can be called without a checker. RegisterStationVisualChecks
 * wraps each in a named rule and passes every sentence on as a violation.
 */
#include "Game/Station/Visuals/StationVisualChecks.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/LazyStudentHelper.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/Visuals/SeatProgressionVisual.h"
#include "Game/Station/Visuals/StationConstructionSign.h"
#include "Game/Station/Visuals/StudentStationVisual.h"
#include "Game/Station/Visuals/TeacherVisual.h"

namespace Game::Station::Visuals {

// An empty result means that every rule held. The checks do not stop at the first failure, so one
// run lists all the problems.
std::vector<std::string> CheckStationVisuals(const Engine::Core::Scene& scene) {
    std::vector<std::string> out;
    std::vector<StudentStation*> stations;
    // Every picture over a plain station: the plain one and the rooms' own (a generation room's).
    std::vector<StudentStationVisualBase<StudentStationBase>*> visuals;
    std::vector<StationUnderConstruction*> sites;
    std::vector<StationConstructionSign*> signs;
    std::vector<SeatProgressionVisualPool*> pools;
    scene.FindAll(stations, true);
    scene.FindAll(visuals, true);
    scene.FindAll(sites, true);
    scene.FindAll(signs, true);
    scene.FindAll(pools, true);
    for (auto* station : stations) {
        // Counting, rather than looking for a first match, catches a missing picture (0) and a
        // doubled one (2) with the same test.
        const auto n = std::count_if(visuals.begin(), visuals.end(), [station](auto* v) { return v->Station() == station; });
        if (n != 1) out.push_back(fmt::format("the station '{}' has {} pictures (StudentStationVisual), not one",
                                              station->ObjectName(), n));
    }
    for (auto* site : sites) {
        const auto n = std::count_if(signs.begin(), signs.end(), [site](auto* s) { return s->UnderConstruction() == site; });
        if (n != 1) out.push_back(fmt::format("the construction site on '{}' has {} signs, not one", site->ObjectName(), n));
    }
    // Pools are matched by the name given in their data, so a misspelt pool name shows up here as
    // 0 times. The first name is the one StudentSeatVisual asks for as PlainPool.
    for (const char* name : {"seat_progression_visual", "seat_progression_visual_hype", "seat_progression_visual_lazy"}) {
        const auto n = std::count_if(pools.begin(), pools.end(), [name](auto* p) { return p->Name() == name; });
        if (n != 1) out.push_back(fmt::format("the seat bar pool \"{}\" exists {} times, not once", name, n));
    }
    // The slap that wakes lazy students: without it a tap on a lazy bar wakes nobody.
    if (auto* lazy = scene.FindFirst<LazyStudentHelper>(true)) {
        // Any link of this chain may be null. A gap anywhere ends as a null controller and gives
        // one message, and the events are searched only when there is a controller.
        auto* slap = lazy->Slap();
        auto* animator = slap ? slap->GetAnimator() : nullptr;
        auto* controller = animator ? animator->Controller() : nullptr;
        if (!controller) {
            out.push_back("the lazy students have no slap with an animator controller");
        } else {
            for (const char* event : {SlapController::SlapEvent, SlapController::FinishedEvent}) {
                bool found = false;
                // A state can hold events in its list of clips or in its single clip, so both
                // places are searched. One hit in any state is enough for the event to count as
                // fired.
                for (const auto& state : controller->States())
                    for (const auto& motion : state.clips)
                        for (const auto& e : motion.clip.events) found = found || e.function == event;
                for (const auto& state : controller->States())
                    for (const auto& e : state.clip.events) found = found || e.function == event;
                if (!found) out.push_back(fmt::format("the slap's controller fires no \"{}\"", event));
            }
        }
    }
    return out;
}

std::vector<std::string> CheckTeacherLooks(const std::vector<Engine::Render::AnimatorController*>& controllers) {
    using Engine::Render::AnimatorParameterType;
    using Look = Core::Visuals::ActorVisualBase<>;
    struct Parameter {
        const char* name;
        AnimatorParameterType type;
        const char* typeName;
    };
    // Each name is paired with its type because the name alone is not enough: a Direction declared
    // as a Bool is reported just like a missing one.
    const Parameter parameters[] = {{Look::Direction, AnimatorParameterType::Float, "Float"},
                                    {Look::IsWalking, AnimatorParameterType::Bool, "Bool"},
                                    {TeacherVisual::Gesture, AnimatorParameterType::Trigger, "Trigger"}};
    std::vector<std::string> out;
    int looks = 0;
    for (const auto* c : controllers) {
        // rfind from position 0 can match only at the very start, which makes this a prefix test.
        // A name that holds the prefix further along is skipped, and so is a null entry.
        if (!c || c->AssetName().rfind(TeacherVisual::LookPrefix, 0) != 0) continue;
        ++looks;
        for (const char* state : {Look::Idle, Look::Walk, TeacherVisual::Gesture})
            if (!c->FindState(state))
                out.push_back(fmt::format("the teacher look {} has no state \"{}\"", c->AssetName(), state));
        for (const auto& p : parameters) {
            // A negative index means not found and must be ruled out first, since the same index
            // is then used to read Parameters().
            const int32_t i = c->FindParameter(Engine::Render::AnimatorHash(p.name));
            if (i < 0 || c->Parameters()[static_cast<size_t>(i)].type != p.type)
                out.push_back(fmt::format("the teacher look {} has no {} parameter \"{}\"", c->AssetName(), p.typeName,
                                          p.name));
        }
    }
    // With no matching name the loop above reports nothing, so without this line a wrong prefix in
    // every asset name would pass as success.
    if (looks == 0) out.push_back(fmt::format("no teacher look (a controller named {}<look>)", TeacherVisual::LookPrefix));
    return out;
}

void RegisterStationVisualChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("station pictures", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // Data without a scene or a station manager is passed over. Otherwise a scene that has no
        // stations would be reported for its three missing bar pools.
        if (!world.scene || !world.Find<StudentStationManager>()) return;
        for (auto& v : CheckStationVisuals(*world.scene)) report.Violation("station pictures", v);
    });
    checker.AddRule("teacher pictures", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        std::vector<Engine::Render::AnimatorController*> controllers;
        // The controllers come from the assets and not the scene, so a look that no teacher in the
        // scene wears is checked too.
        data.Assets().FindAll(controllers);
        for (auto& v : CheckTeacherLooks(controllers)) report.Violation("teacher pictures", v);
    });
}

}  // namespace Game::Station::Visuals
