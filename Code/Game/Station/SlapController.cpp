/*
 * Shows a slap over a student and lets the animator's clip events time its effects. Play stores
 * the target and the callback and restarts the object, the slap event settles both through OnSlap,
 * and the finish event hides the object. The stored student doubles as the mark that a slap is
 * still pending.
 */
#include "Game/Station/SlapController.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"

namespace Game::Station {

void SlapController::OnCreated() {
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    if (!animator) animator = GetComponent<Engine::Render::Animator>();
    if (animator) clipEvents = animator->ClipEvent().Connect([this](const std::string& name) { OnClipEvent(name); });
    Object().SetActive(false);
}

void SlapController::Play(Abstraction::Student::IStudent* target, std::function<void()> callback) {
    if (student) OnSlap();
    student = target;
    slapCallback = std::move(callback);
    if (target) GetTransform().SetPosition(target->Position() + positionOffset);
    // Showing the object starts the animator's clip from its beginning.
    if (Object().ActiveSelf()) Object().SetActive(false);
    Object().SetActive(true);
}

void SlapController::OnClipEvent(const std::string& name) {
    if (name == SlapEvent)
        OnSlap();
    else if (name == FinishedEvent)
        OnFinished();
}

void SlapController::OnSlap() {
    if (!student) return;
    student->SetSubStateMessage(std::string());
    // Callback and student are cleared before the call, so a callback that starts another slap
    // doesn't get its new target wiped.
    auto callback = std::move(slapCallback);
    slapCallback = nullptr;
    student = nullptr;
    if (callback) callback();
    if (audioManager && sfx) audioManager->PlaySfx(sfx);
}

void SlapController::OnFinished() {
    Object().SetActive(false);
}

}  // namespace Game::Station
