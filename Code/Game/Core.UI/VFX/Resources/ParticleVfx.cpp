#include "Game/Core.UI/VFX/Resources/ParticleVfx.h"

#include "Engine/Core/Transform.h"

namespace Game::Core::UI::VFX::Resources {

// The zoom is followed for the component's life and acted on only while it is shown: a pooled
// effect shown and put away again and again would otherwise subscribe and unsubscribe each time.
void ParticleVfx::OnCreated() {
    cameraManager = Resolve<Abstraction::ICamera>();
    if (cameraManager)
        zoomEvent = cameraManager->OnZoom().Connect([this](float size) {
            if (IsActiveAndEnabled()) Rescale(size);
        });
}

void ParticleVfx::OnEnabled() {
    if (const Engine::Render::Camera* main = cameraManager ? cameraManager->MainCamera() : nullptr)
        Rescale(main->OrthographicSize());
}

void ParticleVfx::OnDestroyed() {
    zoomEvent.Disconnect();
}

void ParticleVfx::Rescale(float orthographicSize) {
    const float s = orthographicSize / DefaultCameraZoom;
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace Game::Core::UI::VFX::Resources
