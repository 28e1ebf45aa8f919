/*
 * Connects each station's handler to the menu for its kind of state and keeps track of the menu
 * and station opened last. A tap, OpenStationUI and MoveNext all go through the handler's OpenUi,
 * so the lock check and the camera move apply to each of them. The handler's request then reaches
 * Open, which closes a menu of another kind, loads the station and shows the menu. Register has to
 * run first, since it fills the name map and makes the subscriptions.
 */
#include "Game/Station/UI/StationsUiManager.h"

#include <unordered_set>

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/UI/ClassroomMenu.h"
#include "Game/Station/UI/StationUiHandler.h"

namespace Game::Station::UI {

using Abstraction::Station::IStudentStation;
using State::StudentStationStateBase;

void StationsUiManager::OnCreated() { Register(); }

void StationsUiManager::Register() {
    cam = Resolve<Abstraction::ICamera>();
    stationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    if (stationManager) {
        std::unordered_set<IStudentStation*> seen;
        for (const auto* list : {&stationManager->MainStations(), &stationManager->SideStations()}) {
            for (IStudentStation* s : *list) {
                // A station present in both lists is taken once; a second subscription would open
                // its menu twice per tap.
                if (!seen.insert(s).second) continue;
                auto* station = dynamic_cast<StudentStationBase*>(s);
                if (!station) continue;
                auto* handler = station->GetComponent<StationUiHandler>();
                if (!handler) continue;
                stationUiHandlers[station->Name()] = handler;
                Subscribe(*handler, station->StationState());
            }
        }
    }
    for (auto* menu : Menus()) {
        if (!menu) continue;
        subscriptions += menu->ScreenEnded().Connect([this](const std::string&) {
            if (cam) cam->ResetZoom(true);
        });
    }
}

void StationsUiManager::Subscribe(StationUiHandler& handler, StudentStationStateBase* state) {
    // The kinds are tested in this order; a menu the scene does not give is a kind without one.
    auto opener = [this](auto* menu) {
        return [this, menu](StudentStationStateBase* s) { Open(*menu, s); };
    };
    auto& request = handler.OpenUiRequest();
    if (dynamic_cast<State::ProcessingStationState*>(state) && processingStationUi)
        subscriptions += request.Connect(opener(processingStationUi));
    else if (dynamic_cast<State::ClassroomState*>(state) && classroomUi)
        subscriptions += request.Connect([this, opener](StudentStationStateBase* s) {
            // The menu is loaded with the station and shown before its sub-view opens on top.
            opener(classroomUi)(s);
            ServeClassroomArgument();
        });
    else if (dynamic_cast<State::ExamStationState*>(state) && examStationUi)
        subscriptions += request.Connect(opener(examStationUi));
    else if (dynamic_cast<State::GenerationStationState*>(state) && generationUi)
        subscriptions += request.Connect(opener(generationUi));
    else if (dynamic_cast<State::AdvancedGenerationStationState*>(state) && advancedGenerationUi)
        subscriptions += request.Connect(opener(advancedGenerationUi));
    else
        subscriptions += request.Connect([this](StudentStationStateBase* s) { NotSupported(s); });
}

// Closes the old menu before the new one is loaded, and loads before showing. On a visible menu
// LoadState does the whole switch itself; on a hidden one it only stores the station and builds
// its rows, so ShowScreen must follow.
template <class T>
void StationsUiManager::Open(StationUiBase<T>& menu, StudentStationStateBase* state) {
    auto* typed = dynamic_cast<T*>(state);
    if (!typed) return;
    if (activeMenu != &menu) {
        CloseActiveUI();
        activeMenu = &menu;
    }
    activeMenuState = typed;
    menu.LoadState(typed);
    menu.ShowScreen(ClickSource);
}

void StationsUiManager::ServeClassroomArgument() {
    if (arg.empty()) return;
    // Taken out of the member before a sub-view opens, so a request raised from there cannot serve
    // it again. The clear is needed because a moved-from string has no guaranteed content.
    const std::string served = std::move(arg);
    arg.clear();
    auto* classroom = dynamic_cast<ClassroomMenu*>(classroomUi);
    if (!classroom) return;
    if (served == BoosterArg)
        classroom->OpenBoosterUI();
    else if (served == TeacherArg)
        classroom->OpenTeacherUI();
}

void StationsUiManager::NotSupported(StudentStationStateBase* state) {
    const auto* data = state ? state->BaseData() : nullptr;
    Engine::Core::Log::Error("Ui for station {} is not supported currently.", data ? data->Name() : std::string());
}

void StationsUiManager::OpenStationUI(const std::string& stationName, const std::string& argument) {
    const auto found = stationUiHandlers.find(stationName);
    if (found == stationUiHandlers.end()) return;
    // The argument travels in a member because the request carries only the state. This relies on
    // OpenUi raising the request before it returns, as the member is emptied right after.
    arg = argument;
    found->second->OpenUi();
    arg.clear();
}

void StationsUiManager::CloseActiveUI() {
    if (!activeMenu) return;
    auto* menu = activeMenu;
    // Cleared before the hide, so a callback that calls CloseActiveUI again finds nothing to
    // close. activeMenuState is kept, so MoveNext can still step from the last station.
    activeMenu = nullptr;
    menu->HideScreen(ClickSource);
}

// Steps within the current station's own list, main or side, and relies on Index being the
// position in that list.
void StationsUiManager::MoveNext(bool next) {
    if (!activeMenuState || !stationManager) return;
    const auto& list = activeMenuState->IsMainRoom() ? stationManager->MainStations() : stationManager->SideStations();
    const auto count = static_cast<int32_t>(list.size());
    int32_t index = activeMenuState->Index();
    if (count == 0 || index < 0 || index >= count) return;
    // At most one lap: the current station is unlocked, so the walk stops at it at the latest.
    for (int32_t step = 0; step < count; ++step) {
        // Wraps at both ends: with 5 stations, previous from 0 gives (0 + 4) % 5 = 4 and next from
        // 4 gives 0. Adding count first keeps the left side of % from going negative.
        index = next ? (index + 1) % count : (index + count - 1) % count;
        const auto* state = list[static_cast<size_t>(index)]->State();
        if (state && state->IsUnlocked()) break;
    }
    OpenStationUI(list[static_cast<size_t>(index)]->Name(), "");
}

}  // namespace Game::Station::UI
