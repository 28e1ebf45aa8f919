#include "Game/Core.UI/OverlayVfxMenu.h"

#include "Engine/Core/SceneObject.h"

namespace Game::Core::UI {

void OverlayVfxMenu::OnCreated() {
    MenuComponent::OnCreated();
    cam = Resolve<Abstraction::ICamera>();
}

void OverlayVfxMenu::InitializeExtra() {
    Engine::Render::Camera* vfx = cam ? cam->VfxCamera() : nullptr;
    if (!vfx || !vfx->Object().ActiveInHierarchy()) HideScreen("");
}

}  // namespace Game::Core::UI
