#pragma once
// The placeholder in a classroom that has no teacher yet. A tap opens the classroom's menu on its
// teacher tab. When the teacher is hired the placeholder destroys itself (dropping its handler
// first) and, unless the hire is the restore at game start, shows the unlock effect at its
// place and brings the camera there.
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Station/State/ClassroomState.h"

namespace Game::Station::Visuals {

class TeacherVisualInactive final : public Framework::Core::BaseComponent<> {
public:
    // The camera's zoom on the new teacher.
    static constexpr float FocusZoom = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("cameraOffset", cameraOffset)("vfxPositionOffset", vfxPositionOffset)("vfxSize", vfxSize);
    }
    template <class V>
    static void Methods(V& v) {
        v("OpenUI", &TeacherVisualInactive::OpenUI);
    }

    void Initialize(State::ClassroomState* classroom);
    void OpenUI();

    State::ClassroomState* State() const { return state; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void TeacherUnlocked(bool isGameStart);

    Engine::Core::Vec3 cameraOffset{};
    Engine::Core::Vec3 vfxPositionOffset{};
    Engine::Core::Vec2 vfxSize{1, 1};
    State::ClassroomState* state = nullptr;
    Abstraction::Station::IStudentStationUiManager* stationUiManager = nullptr;
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    Abstraction::ICamera* cameraController = nullptr;
    Engine::Core::Connection teacherUnlocked;
    Engine::Core::Connection tapped;
};

}  // namespace Game::Station::Visuals
