/*
 * Waits in a room for its unlock event and clears itself away when that comes. Initialize binds
 * the room's state, subscribes to the event and looks up the services that OpenUI and
 * TeacherUnlocked use; each of these is skipped when null. OnDestroyed drops both connections.
 */
#include "Game/Station/Visuals/TeacherVisualInactive.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Station/Visuals/TeacherVisual.h"

namespace Game::Station::Visuals {

void TeacherVisualInactive::OnCreated() {
    if (auto* listener = GetComponent<Core::Clickable::ClickListener>())
        tapped = listener->OnClick().Connect([this] { OpenUI(); });
}

void TeacherVisualInactive::OnDestroyed() {
    tapped.Disconnect();
    teacherUnlocked.Disconnect();
}

void TeacherVisualInactive::Initialize(State::ClassroomState* classroom) {
    state = classroom;
    // Dropped before the null test, so a second call leaves no handler on the former room, even
    // when the new state is null.
    teacherUnlocked.Disconnect();
    if (!state) return;
    teacherUnlocked = state->TeacherUnlocked().Connect([this](bool isGameStart) { TeacherUnlocked(isGameStart); });
    stationUiManager = state->Resolve<Abstraction::Station::IStudentStationUiManager>();
    unlockPropVfxFeedback = state->Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    cameraController = state->Resolve<Abstraction::ICamera>();
}

void TeacherVisualInactive::OpenUI() {
    auto* data = state ? state->BaseData() : nullptr;
    if (stationUiManager && data) stationUiManager->OpenStationUI(data->Name(), TeacherVisual::TeacherTab);
}

void TeacherVisualInactive::TeacherUnlocked(bool isGameStart) {
    teacherUnlocked.Disconnect();
    // Read before Destroy, because the effect and the camera still need the place afterwards.
    const Engine::Core::Vec3 at = GetTransform().Position();
    GetScene().Destroy(Object());
    if (isGameStart) return;
    if (unlockPropVfxFeedback) unlockPropVfxFeedback->Show(at + vfxPositionOffset, vfxSize);
    if (cameraController) cameraController->Focus(at + cameraOffset, FocusZoom, false);
}

}  // namespace Game::Station::Visuals
