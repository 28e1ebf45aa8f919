/*
 * Turns a tap on a station, or the delayed automatic opening, into a menu request and a camera
 * move.
 */
#include "Game/Station/UI/StationUiHandler.h"

#include "Engine/Core/Transform.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Station/State/StudentStationStateBase.h"

namespace Game::Station::UI {

void StationUiHandler::OnCreated() {
    // A plain behaviour has no service lookup of its own; its station's state has.
    if (stationState) cam = stationState->Resolve<Abstraction::ICamera>();
}

void StationUiHandler::OnFirstRun() {
    if (autoOpen) Invoke([this] { OpenUi(); }, AutoOpenDelay);
}

void StationUiHandler::OpenUi() {
    if (!stationState) return;
    const Engine::Core::Vec3 position = GetTransform().Position();
    if (!stationState->IsUnlocked()) {
        if (cam) cam->Focus(position, 0, true);
        return;
    }
    openUiRequest.Raise(stationState);
    // With a focusOffset of 3, a station at x 2, y 10 makes the camera aim at x 2.5, y 7.
    if (cam) cam->Focus(position + Engine::Core::Vec3{0.5f, -focusOffset, 0}, 0, false);
}

}  // namespace Game::Station::UI
