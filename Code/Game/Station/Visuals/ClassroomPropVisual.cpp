#include "Game/Station/Visuals/ClassroomPropVisual.h"

#include "Engine/Core/SceneObject.h"

namespace Game::Station::Visuals {

void ClassroomPropVisual::OnCreated() { ResolveServices(); }

void ClassroomPropVisual::ResolveServices() {
    if (!resolved) unlockPropVfxFeedback = Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
    resolved = true;
}

void ClassroomPropVisual::SetActive(bool active, bool playVfx) {
    const bool appears = active && !isActive;
    isActive = active;
    // A prop hidden in the scene file is created only now, as its object becomes active.
    Object().SetActive(active);
    if (!appears || !playVfx) return;
    const auto* parent = Object().Parent();
    if (parent && !parent->ActiveInHierarchy()) return;
    ResolveServices();
    if (unlockPropVfxFeedback) unlockPropVfxFeedback->Show(GetTransform().Position() + vfxPositionOffset, vfxSize);
}

}  // namespace Game::Station::Visuals
