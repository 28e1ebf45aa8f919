#pragma once
// The overlay screen of visual effects (its layout is scene data): its root image "vfx_root"
// shows the effects camera's texture over the whole screen. It hides itself while being
// set up when there is no effects camera to draw them, or its object is switched off; since
// that happens inside the UI manager's initialisation, the hiding is not counted as a menu.
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/ICamera.h"

namespace Game::Core::UI {

class OverlayVfxMenu final : public Framework::Core::UI::Documents::MenuComponent {
public:
    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

protected:
    void OnCreated() override;
    void InitializeExtra() override;
    void RegisterEventsInternal() override {}
    void ClearEventsInternal() override {}
    void SetScreenElements() override {}
    void RegisterButtonCallbacks() override {}
    void Refresh() override {}

private:
    Abstraction::ICamera* cam = nullptr;
};

}  // namespace Game::Core::UI
