/*
 * Switches a booster between its inactive and active looks and keeps the active one gesturing at
 * random intervals. Initialize must supply the menu service before a tap can open anything.
 * SetActive and OnEnabled both lead to StartGestures, which keeps a single loop running.
 */
#include "Game/Station/Visuals/BoosterVisual.h"

#include "Engine/Core/Application.h"
#include "Game/Core/Clickable/ClickListener.h"

namespace Game::Station::Visuals {

void BoosterVisual::OnCreated() {
    unlockPropVfxFeedback = Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    cameraController = Resolve<Abstraction::ICamera>();
    if (auto* listener = GetComponent<Core::Clickable::ClickListener>())
        tapped = listener->OnClick().Connect([this] { OpenUI(); });
}

void BoosterVisual::OnDestroyed() { tapped.Disconnect(); }

void BoosterVisual::OnEnabled() { StartGestures(); }

void BoosterVisual::Initialize(Abstraction::Station::IStudentStationUiManager* manager, std::string name) {
    studentStationUiManager = manager;
    stationName = std::move(name);
    SetActive(false, false);
}

void BoosterVisual::SetActive(bool active, bool playVfx) {
    isActive = active;
    if (activeVisuals) activeVisuals->SetActive(active);
    if (inactiveVisuals) inactiveVisuals->SetActive(!active);
    if (!active) return;
    StartGestures();
    if (!playVfx) return;
    const Engine::Core::Vec3 at = GetTransform().Position();
    if (unlockPropVfxFeedback) unlockPropVfxFeedback->Show(at + vfxPositionOffset, vfxSize);
    if (cameraController) cameraController->Focus(at + cameraOffset, FocusZoom, false);
}

void BoosterVisual::OpenUI() {
    if (studentStationUiManager) studentStationUiManager->OpenStationUI(stationName, BoosterTab);
}

void BoosterVisual::StartGestures() {
    // Activation can come while the object is disabled; no loop starts then, and OnEnabled tries
    // again later. The running check stops a repeated SetActive from doubling the gestures.
    if (!isActive || !IsActiveAndEnabled() || animationRoutine.IsRunning()) return;
    animationRoutine = StartRoutine(Gestures());
}

Engine::Core::Routine BoosterVisual::Gestures() {
    while (isActive) {
        // A new wait is drawn for each gesture, by default between 5 and 10 seconds.
        const float wait = Engine::Core::Application::Current().Random().Range(idleTime.x, idleTime.y);
        co_await Engine::Core::WaitSeconds{wait};
        if (animator) animator->SetTrigger(GestureId);
    }
}

}  // namespace Game::Station::Visuals
