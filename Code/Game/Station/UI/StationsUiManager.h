#pragma once
// The station menus' manager: it knows the five menus (one per kind of station state), maps
// each station's name to the StationUiHandler on the station's object, opens the menu of the
// station's kind when a handler asks, steps to the previous or next unlocked station of the same
// list, and closes the open menu. Missions, the tutorial, the teacher and booster pictures and
// the store reach the menus only through IStudentStationUiManager.
//
// Opening another station of the kind already shown refills that menu in place (no hide, so the
// camera keeps its zoom); opening another kind hides the first menu, and every hide of a station
// menu returns the camera to the zoom it had before. An argument ("booster", "teacher") serves
// only the OpenStationUI call it came with: a locked station or another kind of menu drops it,
// and a plain tap on a station always finds it empty.
//
// The handlers are gathered once when the manager is created: station names key the map, so
// they must be unique among main and side stations (academy --check-data sees to it).
#include <array>
#include <string>
#include <unordered_map>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Station/State/AdvancedGenerationStationState.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/State/ExamStationState.h"
#include "Game/Station/State/GenerationStationState.h"
#include "Game/Station/State/ProcessingStationState.h"
#include "Game/Station/UI/StationUiBase.h"

namespace Game::Station::UI {

class StationUiHandler;

class StationsUiManager final : public Framework::Core::BaseComponent<Abstraction::Station::IStudentStationUiManager>,
                                public Abstraction::Station::IStudentStationUiManager {
public:
    // The source with which the manager shows and hides menus.
    static constexpr const char* ClickSource = "StationsUiManager";
    static constexpr const char* BoosterArg = "booster";
    static constexpr const char* TeacherArg = "teacher";

    template <class V>
    void Fields(V& v) {
        v("processingStationUi", processingStationUi)("classroomUi", classroomUi)("generationUi", generationUi)(
            "advancedGenerationUi", advancedGenerationUi)("examStationUi", examStationUi);
    }

    void OpenStationUI(const std::string& stationName, const std::string& arg) override;
    void MoveNext(bool next) override;
    void CloseActiveUI() override;

    // The five menus (null where the scene gives none): processing, classroom, exam, generation,
    // advanced generation.
    std::array<Framework::Core::UI::Documents::MenuComponent*, 5> Menus() const {
        return {processingStationUi, classroomUi, examStationUi, generationUi, advancedGenerationUi};
    }
    Framework::Core::UI::Documents::MenuComponent* ActiveMenu() const { return activeMenu; }
    Abstraction::Station::IStudentStationState* ActiveMenuState() const { return activeMenuState; }
    const std::unordered_map<std::string, StationUiHandler*>& Handlers() const { return stationUiHandlers; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { subscriptions.Clear(); }

private:
    void Register();
    // Subscribes to the handler the opener of its state's kind.
    void Subscribe(StationUiHandler& handler, State::StudentStationStateBase* state);
    template <class T>
    void Open(StationUiBase<T>& menu, State::StudentStationStateBase* state);
    void ServeClassroomArgument();
    void NotSupported(State::StudentStationStateBase* state);

    // Each menu is known by its kind's base, so any menu of that kind serves; the classroom's
    // sub-views ("booster", "teacher") are the ClassroomMenu's own.
    StationUiBase<State::ProcessingStationState>* processingStationUi = nullptr;
    StationUiBase<State::ClassroomState>* classroomUi = nullptr;
    StationUiBase<State::GenerationStationState>* generationUi = nullptr;
    StationUiBase<State::AdvancedGenerationStationState>* advancedGenerationUi = nullptr;
    StationUiBase<State::ExamStationState>* examStationUi = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Framework::Core::UI::Documents::MenuComponent* activeMenu = nullptr;
    Abstraction::Station::IStudentStationState* activeMenuState = nullptr;
    Abstraction::ICamera* cam = nullptr;
    std::string arg;
    std::unordered_map<std::string, StationUiHandler*> stationUiHandlers;
    Engine::Core::Connections subscriptions;
};

}  // namespace Game::Station::UI
