#pragma once
// A piece of classroom furniture that appears with a major class level (a room prop or a seat's
// prop). It is only ever shown or hidden; shown during play it bursts into view with the unlock
// effect, unless its room is hidden.
#include "Engine/Core/Math.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"

namespace Game::Station::Visuals {

class ClassroomPropVisual final : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("vfxPositionOffset", vfxPositionOffset)("vfxSize", vfxSize);
    }

    // Shows or hides the prop; the effect plays only when it appears with playVfx.
    void SetActive(bool active, bool playVfx);
    bool IsActive() const { return isActive; }

protected:
    void OnCreated() override;

private:
    void ResolveServices();

    Engine::Core::Vec3 vfxPositionOffset{};
    Engine::Core::Vec2 vfxSize{1, 1};
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    bool resolved = false;
    bool isActive = false;
};

}  // namespace Game::Station::Visuals
