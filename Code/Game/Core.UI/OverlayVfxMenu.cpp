#include "Game/Core.UI/OverlayVfxMenu.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Image.h"

namespace Game::Core::UI {

void OverlayVfxMenu::OnCreated() {
    MenuComponent::OnCreated();
    cam = Resolve<Abstraction::ICamera>();
}

void OverlayVfxMenu::InitializeExtra() {
    Engine::Render::Camera* vfx = cam ? cam->VfxCamera() : nullptr;
    if (!vfx || !vfx->Object().ActiveInHierarchy()) {
        HideScreen("");
        return;
    }
    // The effects camera draws its layer into its texture every frame; the root shows it over
    // the whole screen, so effects fly over the shell.
    if (auto* image = Root() ? Root()->Q<Engine::UI::Image>("vfx_root") : nullptr)
        image->SetRenderTexture(vfx->TargetTexture());
}

}  // namespace Game::Core::UI
