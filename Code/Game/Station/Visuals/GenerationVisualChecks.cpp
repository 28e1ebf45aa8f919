/*
 * Checks that the scene's generation rooms have the props their pictures rely on, and offers this
 * to the data checker as one rule. CheckGenerationVisuals gathers the pictures by class, runs the
 * shared prop check on the rooms, then adds cell and template checks for yards and bowl checks for
 * feeding seats. Problems are collected as texts in one list, which the registered rule turns into
 * violations.
 */
#include "Game/Station/Visuals/GenerationVisualChecks.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/Visuals/AdvancedGenerationStationVisual.h"
#include "Game/Station/Visuals/BondingYardVisual.h"
#include "Game/Station/Visuals/FeedingStationSeatVisual.h"
#include "Game/Station/Visuals/GenerationStationVisual.h"
#include "Game/Station/Visuals/GroomingStationVisual.h"

namespace Game::Station::Visuals {

namespace {

// Gives zero for another kind of state or missing data, which leaves the per-track check nothing
// to walk.
size_t TrackCount(const Abstraction::Station::IStudentStationState* state) {
    if (auto* g = dynamic_cast<const State::GenerationStationState*>(state))
        return g->FullData() ? g->FullData()->UpgradeData().UpgradePresets().size() : 0;
    if (auto* a = dynamic_cast<const State::AdvancedGenerationStationState*>(state))
        return a->FullData() ? a->FullData()->UpgradeData().UpgradePresets().size() : 0;
    return 0;
}

// Uses the same search order as the picture's own SeatProp, so the check looks at the kind of prop
// the room would use.
GenerationStationPropVisual* SeatProp(const StudentSeatVisual* seat) {
    if (!seat) return nullptr;
    if (auto* prop = seat->Object().GetComponentInChildren<GenerationStationSeatPropVisual>(true)) return prop;
    return seat->Object().GetComponentInChildren<GenerationStationPropVisual>(true);
}

// A config counts only if it is for this track and lists at least one non-null prop.
bool Carries(const GenerationStationPropVisual* prop, size_t track) {
    if (!prop) return false;
    return std::any_of(prop->PropVisualConfigs().begin(), prop->PropVisualConfigs().end(), [track](const auto& c) {
        return c.Index() == static_cast<int32_t>(track) &&
               std::any_of(c.PropVisuals().begin(), c.PropVisuals().end(), [](auto* p) { return p != nullptr; });
    });
}

// Works on a picture type that offers Station, PropVisuals and SeatTemplate. Seat props are judged
// on the template, so no seat has to be bought for the check.
template <class V>
void CheckPicture(const V* visual, std::vector<std::string>& out) {
    auto* station = visual->Station();
    if (!station || !station->State()) return;
    const std::string name = station->ObjectName();
    const size_t tracks = TrackCount(station->State());
    const auto& shown = visual->PropVisuals();
    auto* seatProp = SeatProp(visual->SeatTemplate());
    const bool seatTrack = !shown.empty() && shown[0].Props().empty();
    // When track 0 has props of its own, the picture leaves seatPropsIndex at -1 and sets seat
    // props to level 0, so they would not follow the track.
    if (seatProp && !seatTrack)
        out.push_back(fmt::format("the seat pictures of '{}' carry props but track 0 has props of its own", name));
    // Tracks beyond the prop list are not reported, as SetPropsLevel returns for them before any
    // feedback. With 4 tracks and 3 entries, tracks 0 to 2 are checked.
    for (size_t i = 0; i < tracks && i < shown.size(); ++i) {
        const bool own = std::any_of(shown[i].Props().begin(), shown[i].Props().end(), [](auto* p) { return p != nullptr; });
        // Only track 0 can be shown by the seat props themselves; other tracks need props of their
        // own or a carried config.
        const bool bySeats = i == 0 && seatTrack && seatProp;
        if (!own && !bySeats && !Carries(seatProp, i))
            out.push_back(fmt::format("track {} of '{}' is shown with feedback but has no prop", i, name));
    }
}

}  // namespace

std::vector<std::string> CheckGenerationVisuals(const Engine::Core::Scene& scene, const Map::WorldData& world) {
    std::vector<std::string> out;
    std::vector<GenerationStationVisual*> generation;
    std::vector<AdvancedGenerationStationVisual*> wandering;
    std::vector<GroomingStationVisual*> grooming;
    std::vector<FeedingStationSeatVisual*> feeding;
    scene.FindAll(generation, true);
    scene.FindAll(wandering, true);
    scene.FindAll(grooming, true);
    scene.FindAll(feeding, true);
    for (auto* v : generation) CheckPicture(v, out);
    for (auto* v : wandering) CheckPicture(v, out);
    for (auto* v : grooming) CheckPicture(v, out);
    std::vector<BondingYardVisual*> yards;
    scene.FindAll(yards, true);
    for (auto* yard : yards) {
        CheckPicture(yard, out);
        auto* station = yard->Station();
        auto* state = station ? dynamic_cast<const State::AdvancedGenerationStationState*>(station->State()) : nullptr;
        if (!state || !state->FullData()) continue;
        const auto& exclude = yard->DogAreaCellsToExclude();
        int32_t cells = 0;
        for (int32_t i = 0; i < yard->DogAreaDimensions().x; ++i)
            for (int32_t j = 0; j < yard->DogAreaDimensions().y; ++j) {
                // The first dimension counts rows going down in y and the second counts columns
                // going up in x: from start (10, 5) with dimensions (2, 3), y takes 5 and 4 and x
                // takes 10 to 12, six cells before exclusions.
                const Engine::Core::Vec3Int at{yard->DogAreaStart().x + j, yard->DogAreaStart().y - i, 0};
                if (world.Find(at) && std::find(exclude.begin(), exclude.end(), at) == exclude.end()) ++cells;
            }
        const int32_t dogs = state->FullData()->MaxStudents();
        // Equality is reported too: six cells for six wanderers fail, seven pass.
        if (cells <= dogs)
            out.push_back(fmt::format("the yard dogs' area of '{}' has {} cells on the map, not more than its {} wanderers",
                                      station->ObjectName(), cells, dogs));
        const auto first = yard->DogFirstPosition();
        for (const auto& c : {Engine::Core::Vec3Int{first.x, first.y, 0}, Engine::Core::Vec3Int{first.x, first.y + 1, 0}})
            if (!world.Find(c))
                out.push_back(fmt::format("the yard dogs' start or exit cell ({}, {}) of '{}' is not on the map", c.x, c.y,
                                          station->ObjectName()));
        if (!yard->PropDogTemplate())
            out.push_back(fmt::format("the bonding yard '{}' has no yard dog template", station->ObjectName()));
    }
    for (auto* seat : feeding) {
        auto* prop = seat->PropVisual();
        const auto* configs = prop ? &prop->PropVisualConfigs() : nullptr;
        // The size test comes before begin() + 2, which would run past a shorter list. Only the
        // first two configs and their first two bowls are looked at.
        const bool ok = configs && configs->size() >= 2 && std::all_of(configs->begin(), configs->begin() + 2, [](const auto& c) {
            return c.PropVisuals().size() >= 2 && c.PropVisuals()[0] && c.PropVisuals()[1];
        });
        if (!ok)
            out.push_back(fmt::format("the feeding seat '{}' needs a prop carrying two configs of two bowls",
                                      seat->ObjectName()));
    }
    return out;
}

void RegisterGenerationVisualChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("generation props", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // Without a scene or a StudentStationManager the rule reports nothing.
        if (!world.scene || !world.Find<StudentStationManager>()) return;
        for (auto& v : CheckGenerationVisuals(*world.scene, world)) report.Violation("generation props", v);
    });
}

}  // namespace Game::Station::Visuals
