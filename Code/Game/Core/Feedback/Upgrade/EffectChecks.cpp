/*
 * Compares the game scene with what the map effects need and words each mismatch as a line of
 * text. CheckMapEffects first counts the components that must exist once, then holds each
 * classroom's outline against its room plan. RegisterEffectChecks wraps it in a rule that takes
 * the scene from the world data and turns each line into a violation. A finding does not stop the
 * checks, so one run can list several.
 */
#include "Game/Core/Feedback/Upgrade/EffectChecks.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Core.UI/VFX/Resources/ResourcesVacuumFeedback.h"
#include "Game/Core/Feedback/Upgrade/StationUpgradeVfxFeedback.h"
#include "Game/Core/Feedback/Upgrade/UnlockRoomVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UnlockSeatVfxPool.h"
#include "Game/Core/Feedback/Upgrade/UpgradeVfxPool.h"
#include "Game/Feedback/UnlockPropVfxFeedbackManager.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/State/ClassroomState.h"

namespace Game::Core::Feedback::Upgrade {

namespace {

// Adds a line unless the scene yields a single T; none and several are both reported, with the
// number found.
template <class T>
void ExactlyOne(const Engine::Core::Scene& scene, const std::string& name, std::vector<std::string>& out) {
    std::vector<T*> all;
    scene.FindAll(all, true);
    if (all.size() != 1)
        out.push_back("the game scene holds " + std::to_string(all.size()) + " " + name + " (one wanted)");
}

// Leaves z out, as the outline comparison looks at x and y only.
std::string Cell(Engine::Core::Vec3Int c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

}  // namespace

std::vector<std::string> CheckMapEffects(const Engine::Core::Scene& scene) {
    std::vector<std::string> out;
    ExactlyOne<UpgradeVfxPool>(scene, std::string("pool \"") + UpgradeVfxPool::PoolName + "\"", out);
    ExactlyOne<UnlockRoomVfxPool>(scene, std::string("pool \"") + UnlockRoomVfxPool::PoolName + "\"", out);
    ExactlyOne<UnlockSeatVfxPool>(scene, std::string("pool \"") + UnlockSeatVfxPool::PoolName + "\"", out);
    ExactlyOne<UI::VFX::Resources::ResourcesVacuumFeedback>(scene, "ResourcesVacuumFeedback", out);
    ExactlyOne<Game::Feedback::UnlockPropVfxFeedbackManager>(scene, "UnlockPropVfxFeedbackManager", out);

    // The outline spans the room plan's rectangle: from the corner past its last row along y,
    // `height` cells along x and `width` back along y.
    std::vector<Station::State::ClassroomState*> classrooms;
    scene.FindAll(classrooms, true);
    for (auto* room : classrooms) {
        std::vector<StationUpgradeVfxFeedback*> outlines;
        room->Object().GetComponents(outlines);
        if (outlines.size() != 1) {
            out.push_back("classroom '" + room->ObjectName() + "' has " + std::to_string(outlines.size()) +
                          " StationUpgradeVfxFeedback (one wanted)");
            // With no outline there is nothing to compare, and with several no telling which one
            // counts, so the rectangle test is skipped for this room.
            continue;
        }
        const Abstraction::Station::IStudentStationData* data = room->BaseData();
        // Without base data there is no room plan to compare the outline with.
        if (!data) continue;
        const Engine::Core::Vec3Int start = data->StationStartPosition();
        const Engine::Core::Vec2Int size = data->StationDimensions();
        // A plan starting at (4, 2) with size (6, 5) wants an outline starting at (4, 7), with
        // Width 5 and Height 6: the outline's Width runs along y and its Height along x.
        const Engine::Core::Vec3Int wanted{start.x, start.y + size.y, 0};
        const StationUpgradeVfxFeedback& o = *outlines[0];
        if (o.StartPosition().x != wanted.x || o.StartPosition().y != wanted.y ||
            o.Width() != static_cast<uint32_t>(size.y) || o.Height() != static_cast<uint32_t>(size.x))
            out.push_back("classroom '" + room->ObjectName() + "': its upgrade outline starts at " +
                          Cell(o.StartPosition()) + " over " + std::to_string(o.Height()) + " x " +
                          std::to_string(o.Width()) + " cells, its room plan at " + Cell(wanted) + " over " +
                          std::to_string(size.x) + " x " + std::to_string(size.y));
    }
    return out;
}

void RegisterEffectChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("map effects", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // With no scene in the world data the rule reports nothing.
        if (!world.scene) return;
        for (auto& v : CheckMapEffects(*world.scene)) report.Violation("map effects", world.source + ": " + v);
    });
}

}  // namespace Game::Core::Feedback::Upgrade
