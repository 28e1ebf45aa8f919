/*
 * Moves an actor's picture through a cycle of standing and walking, with reachedTarget telling the
 * two apart. Initialize supplies the positions and the station data; until then a tap opens
 * nothing and UpdatePosition returns at once. While standing, UpdatePosition runs moveCounter down
 * and then picks a target; while walking it steps along movementVector until the target is passed,
 * and Stand ends the walk.
 */
#include "Game/Station/Visuals/TeacherVisual.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Game/Core/Clickable/ClickListener.h"
#include "Game/Core/Utils/VectorUtils.h"

namespace Game::Station::Visuals {

using Core::Utils::VectorUtils;
using Engine::Core::Vec3;

void TeacherVisual::OnCreated() {
    ActorVisualBase::OnCreated();
    if (auto* listener = GetComponent<Core::Clickable::ClickListener>())
        tapped = listener->OnClick().Connect([this] { OpenUI(); });
}

void TeacherVisual::OnDestroyed() { tapped.Disconnect(); }

void TeacherVisual::Initialize(std::vector<Vec3> walkPositions, Abstraction::Station::IStudentStationData* stationData) {
    positions = std::move(walkPositions);
    data = stationData;
    stationUiManager = Resolve<Abstraction::Station::IStudentStationUiManager>();
    initialized = true;
    reachedTarget = true;
    // GetMovementVector hands this out, so while standing it holds the way to face, not a motion.
    movementVector = FaceCameraDir;
    moveCounter = MoveInterval;
    if (!positions.empty()) {
        currentCell = targetCell = positions.front();
        UpdateWorldPosition(currentCell);
    }
    CalculateFaceDirection(FaceCameraDir);
    if (!CanWalk()) isEnabled = false;
}

// Before Initialize the position list is empty and CanWalk is false, so without the initialized
// test an actor set early would switch the picture off.
void TeacherVisual::SetActorInternal(Progression::Teacher::Teacher*) {
    // A teacher placed again after its Initialize keeps still when it has nowhere to walk.
    if (initialized && !CanWalk()) isEnabled = false;
}

void TeacherVisual::OpenUI() {
    if (stationUiManager && data) stationUiManager->OpenStationUI(data->Name(), TeacherTab);
}

void TeacherVisual::UpdatePosition() {
    if (!CanWalk()) return;
    const float dt = GetScene().App().GetTime().deltaTime;
    if (reachedTarget) {
        moveCounter -= dt;
        if (moveCounter > 0) return;
        // Added, not assigned, so the last frame's overrun counts: -0.02 becomes 7.98.
        moveCounter += MoveInterval;
        reachedTarget = false;
        auto& random = GetScene().App().Random();
        targetCell = positions[static_cast<size_t>(random.Range(0, static_cast<int32_t>(positions.size())))];
        const Vec3 d = targetCell - currentCell;
        // The draw may give the cell it already stands on, which offers no direction to aim in;
        // that counts as an arrival at once.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
            Stand();
            return;
        }
        movementVector = VectorUtils::GetMovementVector(trans->Position(), targetCell);
        return;
    }
    const Vec3 at = trans->Position() + movementVector * dt;
    UpdateWorldPosition(at);
    if (VectorUtils::PassedDestination(at, targetCell, movementVector)) {
        currentCell = targetCell;
        Stand();
    }
}

void TeacherVisual::Stand() {
    reachedTarget = true;
    movementVector = FaceCameraDir;
    if (GetScene().App().Random().Value() >= 0.5f && animator) animator->SetTrigger(Gesture);
}

}  // namespace Game::Station::Visuals
