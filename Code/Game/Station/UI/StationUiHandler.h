#pragma once
// On each station's scene object: a tap on the station (bound in the scene to OpenUi) asks for
// the station's menu and moves the camera. A locked station opens nothing: the camera goes to it
// at the default zoom and remembers the zoom it leaves, so closing the view returns to it. An
// unlocked one raises OpenUiRequest (the station menus' manager subscribes one opener per
// station) and puts the station in the upper part of the screen, focusOffset units above the
// point the camera looks at, so the menu in the lower part leaves it visible.
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Game::Abstraction {
class ICamera;
}
namespace Game::Station::State {
class StudentStationStateBase;
}

namespace Game::Station::UI {

class StationUiHandler final : public Engine::Core::Component {
public:
    // How long after its start an autoOpen handler opens its menu.
    static constexpr float AutoOpenDelay = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("stationState", stationState)("autoOpen", autoOpen)("focusOffset", focusOffset);
    }
    template <class V>
    static void Methods(V& v) {
        v("OpenUi", &StationUiHandler::OpenUi);
    }

    void OpenUi();

    Engine::Core::Event<State::StudentStationStateBase*>& OpenUiRequest() { return openUiRequest; }
    State::StudentStationStateBase* StationState() const { return stationState; }
    bool AutoOpen() const { return autoOpen; }
    float FocusOffset() const { return focusOffset; }

protected:
    void OnCreated() override;
    // The start: an autoOpen handler opens its menu AutoOpenDelay later.
    void OnFirstRun() override;

private:
    State::StudentStationStateBase* stationState = nullptr;
    bool autoOpen = false;
    float focusOffset = 3;
    Abstraction::ICamera* cam = nullptr;
    Engine::Core::Event<State::StudentStationStateBase*> openUiRequest;
};

}  // namespace Game::Station::UI
