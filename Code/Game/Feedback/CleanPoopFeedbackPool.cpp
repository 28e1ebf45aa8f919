/*
 * Turns each cleaned-place event into one pooled popup moved to that place, until destruction cuts
 * the subscription.
 */
#include "Game/Feedback/CleanPoopFeedbackPool.h"

#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Game::Feedback {

void CleanPoopFeedbackPool::OnCreated() {
    ObjectPoolBase::OnCreated();
    poopManager = Resolve<Abstraction::IPoopManager>();
    if (!poopManager) return;
    cleaned = poopManager->PoopCleaned().Connect([this](Engine::Core::Vec3 position) {
        if (CleanPoopFeedback* popup = Get()) popup->GetTransform().SetPosition(position);
    });
}

void CleanPoopFeedbackPool::OnDestroyed() {
    cleaned.Disconnect();
    ObjectPoolBase::OnDestroyed();
}

CleanPoopFeedback* CleanPoopFeedbackPool::OnCreate() {
    CleanPoopFeedback* popup = ObjectPoolBase::OnCreate();
    if (popup) {
        // A new popup is switched off before it learns its pool, so the next activation plays the
        // animation with somewhere to return to.
        popup->Object().SetActive(false);
        popup->SetPool(this);
    }
    return popup;
}

}  // namespace Game::Feedback
