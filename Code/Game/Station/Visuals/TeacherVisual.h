#pragma once
// A hired teacher in its classroom: it stands for MoveInterval seconds, then walks (1 unit a
// second) to one of the room's teacher positions drawn at random (its own one included), and
// gestures at half of its stops. A tap opens the classroom's menu on its teacher tab.
//
// Each walk is aimed from where the picture stands, not from the position it last reached: a
// walk ends on the frame that passes its target and the picture is not snapped back, so aiming
// from the target would carry every walk's overshoot into the next. With fewer than two
// positions the teacher stays where it is (at the first one, if any) and neither turns nor walks.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/IStudentStationData.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Core/Constants.h"
#include "Game/Core/Visuals/ActorVisualBase.h"
#include "Game/Station/Progression/Teacher/Teacher.h"

namespace Game::Station::Visuals {

class TeacherVisual final : public Core::Visuals::ActorVisualBase<Progression::Teacher::Teacher> {
public:
    static constexpr Engine::Core::Vec3 FaceCameraDir = Core::Constants::DirectionSouth;
    // The animator trigger of the gesture.
    static constexpr const char* Gesture = "Gesture";
    static constexpr float MoveInterval = 8.0f;
    // Every teacher look's controller is named this and the look ("Animator.Teacher.Teacher").
    static constexpr const char* LookPrefix = "Animator.Teacher.";
    // The classroom menu's argument that opens its teacher tab.
    static constexpr const char* TeacherTab = "teacher";

    template <class V>
    void Fields(V& v) {
        ActorVisualBase::Fields(v);
    }
    template <class V>
    static void Methods(V& v) {
        v("OpenUI", &TeacherVisual::OpenUI);
    }

    // The classroom gives the teacher as actor (SetActor) before this.
    void Initialize(std::vector<Engine::Core::Vec3> positions, Abstraction::Station::IStudentStationData* data);
    void OpenUI();

    const std::vector<Engine::Core::Vec3>& Positions() const { return positions; }
    Engine::Core::Vec3 CurrentCell() const { return currentCell; }
    Engine::Core::Vec3 TargetCell() const { return targetCell; }
    bool ReachedTarget() const { return reachedTarget; }
    Engine::Core::Vec3 MovementVector() const { return movementVector; }
    float MoveCounter() const { return moveCounter; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    void SetActorInternal(Progression::Teacher::Teacher*) override;
    void ClearInternal() override {}
    Engine::Core::Vec3 GetMovementVector() override { return movementVector; }
    void UpdatePosition() override;
    bool ShouldUpdate() override { return true; }
    void UpdateAnimatorTriggers() override { SetWalking(!reachedTarget); }

private:
    bool CanWalk() const { return positions.size() > 1; }
    void Stand();

    std::vector<Engine::Core::Vec3> positions;
    Engine::Core::Vec3 currentCell{};
    Engine::Core::Vec3 targetCell{};
    bool reachedTarget = true;
    Engine::Core::Vec3 movementVector = FaceCameraDir;
    float moveCounter = MoveInterval;
    Abstraction::Station::IStudentStationData* data = nullptr;
    Abstraction::Station::IStudentStationUiManager* stationUiManager = nullptr;
    bool initialized = false;
    Engine::Core::Connection tapped;
};

}  // namespace Game::Station::Visuals
