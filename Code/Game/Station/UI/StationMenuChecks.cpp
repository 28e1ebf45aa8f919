/*
 * Checks the station scene and returns each problem as a line of text instead of stopping at the
 * first. RegisterStationMenuChecks adds one rule that finds the station manager and the menus'
 * manager in the world's scene, runs the two check functions on them and reports their lines as
 * violations. One function inspects components and click bindings, the other really builds the
 * menus and collects the errors thrown.
 */
#include "Game/Station/UI/StationMenuChecks.h"

#include <fmt/format.h>

#include <cctype>
#include <exception>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Document.h"
#include "Game/Core/Clickable/GridClickListener.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Map/WorldData.h"
#include "Game/Station/StudentStationManager.h"
#include "Game/Station/UI/StationUiHandler.h"
#include "Game/Station/UI/StationsUiManager.h"

namespace Game::Station::UI {

namespace {
constexpr const char* Rule = "station menus";

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, so a char outside ASCII must
    // pass through unsigned char first.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::vector<std::string> CheckStationHandlers(const StudentStationManager& stations) {
    std::vector<std::string> out;
    std::map<std::string, int> names;
    for (const auto* list : {&stations.MainRooms(), &stations.SideRooms()}) {
        for (auto* station : *list) {
            if (!station) continue;
            // Counted before the handler is looked up, so a station without a handler still takes
            // part in the duplicate test. "Lab" and "lab" share one entry and give a count of 2.
            ++names[Lower(station->Name())];
            auto* handler = station->GetComponent<StationUiHandler>();
            if (!handler) {
                out.push_back(fmt::format("the station '{}' has no StationUiHandler", station->ObjectName()));
                continue;
            }
            // A handler with no state at all is reported in the same way as one over another
            // station's state.
            if (!handler->StationState() || handler->StationState() != station->StationState())
                out.push_back(fmt::format("the StationUiHandler of '{}' is not over the station's own state",
                                          station->ObjectName()));
            bool bound = false;
            std::vector<Core::Clickable::GridClickListener*> listeners;
            station->Object().GetComponents(listeners);
            // One matching listener is enough; others on the same object may call something else.
            for (auto* l : listeners)
                bound = bound || (l->BoundClick().Target() == handler && l->BoundClick().MethodName() == "OpenUi");
            if (!bound)
                out.push_back(fmt::format("the station '{}' has no GridClickListener whose click calls its "
                                          "StationUiHandler's OpenUi",
                                          station->ObjectName()));
        }
    }
    for (const auto& [name, count] : names)
        if (count > 1) out.push_back(fmt::format("the station name '{}' is used by {} stations", name, count));
    return out;
}

std::vector<std::string> CheckStationMenuLayouts(StationsUiManager& menus, Engine::UI::UiContext& context) {
    std::vector<std::string> out;
    // A menu built here resolves its services through a scene controller the check's scene
    // (built, never created) does not have; what it logs about that says nothing of the data, so
    // the console is quiet meanwhile (the check runs with it on).
    Engine::Core::Log::SetConsoleEnabled(false);
    for (auto* menu : menus.Menus()) {
        if (!menu) continue;
        // Each menu gets its own document, so elements of one layout cannot satisfy the look-ups
        // of another.
        Engine::UI::Document scratch(context, "StationMenuCheck");
        try {
            menu->Initialize(scratch);
        } catch (const std::exception& e) {
            // The error is recorded and the loop goes on, so one run names every menu that fails
            // this way.
            out.push_back(e.what());
        }
    }
    Engine::Core::Log::SetConsoleEnabled(true);
    return out;
}

void RegisterStationMenuChecks(DataCheck::DataChecker& checker) {
    checker.AddRule(Rule, [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        const auto& world = Map::WorldData::Of(data);
        // World data without a scene has nothing to check and is not a violation.
        if (!world.scene) return;
        // A missing station manager only skips the handler checks, whereas a missing
        // StationsUiManager is itself reported below.
        if (auto* stations = world.Find<StudentStationManager>())
            for (auto& v : CheckStationHandlers(*stations)) report.Violation(Rule, v);
        auto* menus = world.scene->FindFirst<StationsUiManager>(true);
        if (!menus) return report.Violation(Rule, world.source + " holds no StationsUiManager");
        Engine::UI::UiContext context(data.DataRoot());
        for (auto& v : CheckStationMenuLayouts(*menus, context)) report.Violation(Rule, v);
    });
}

}  // namespace Game::Station::UI
