#pragma once
// A classroom's booster in the room: an inactive look until the booster is bought, then the
// active look, which gestures ("Idle2") every few seconds of game time. Bought during play it
// bursts into view with the unlock effect and brings the camera there. A tap opens the
// classroom's menu on its booster tab.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Animator.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"

namespace Game::Station::Visuals {

class BoosterVisual final : public Framework::Core::BaseComponent<> {
public:
    // The animator trigger of the gesture.
    static constexpr const char* GestureId = "Idle2";
    // The classroom menu's argument that opens its booster tab.
    static constexpr const char* BoosterTab = "booster";
    static constexpr float FocusZoom = 2.0f;

    template <class V>
    void Fields(V& v) {
        v("idleTime", idleTime)("activeVisuals", activeVisuals)("inactiveVisuals", inactiveVisuals)(
            "animator", animator)("cameraOffset", cameraOffset)("vfxPositionOffset", vfxPositionOffset)("vfxSize",
                                                                                                       vfxSize);
    }
    template <class V>
    static void Methods(V& v) {
        v("OpenUI", &BoosterVisual::OpenUI);
    }

    // Keeps the menu service and the classroom's name, and shows the inactive look.
    void Initialize(Abstraction::Station::IStudentStationUiManager* manager, std::string name);
    void SetActive(bool active, bool playVfx);
    void OpenUI();

    bool IsActive() const { return isActive; }
    bool IsGesturing() const { return animationRoutine.IsRunning(); }
    const std::string& StationName() const { return stationName; }
    Engine::Render::Animator* AnimatorOf() const { return animator; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // Starts the gestures unless some are running; a routine a disable ended counts as none,
    // so a room hidden and shown again gestures again.
    void StartGestures();
    Engine::Core::Routine Gestures();

    Engine::Core::Vec2 idleTime{5, 10};
    Engine::Core::SceneObject* activeVisuals = nullptr;
    Engine::Core::SceneObject* inactiveVisuals = nullptr;
    Engine::Render::Animator* animator = nullptr;
    Engine::Core::Vec3 cameraOffset{};
    Engine::Core::Vec3 vfxPositionOffset{};
    Engine::Core::Vec2 vfxSize{1, 1};
    std::string stationName;
    Abstraction::Station::IStudentStationUiManager* studentStationUiManager = nullptr;
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    Abstraction::ICamera* cameraController = nullptr;
    Engine::Core::RoutineHandle animationRoutine;
    bool isActive = false;
    Engine::Core::Connection tapped;
};

}  // namespace Game::Station::Visuals
