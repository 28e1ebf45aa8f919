#include "Game/Core.UI/VFX/Resources/ParticleVfx.h"

#include "Engine/Core/Transform.h"

namespace Game::Core::UI::VFX::Resources {

void ParticleVfx::OnCreated() { cameraManager = Resolve<Abstraction::ICamera>(); }

void ParticleVfx::OnEnabled() {
    if (!cameraManager) return;
    if (const Engine::Render::Camera* main = cameraManager->MainCamera()) Rescale(main->OrthographicSize());
    zoomEvent = cameraManager->OnZoom().Connect([this](float size) { Rescale(size); });
}

void ParticleVfx::OnDisabled() { zoomEvent.Disconnect(); }

void ParticleVfx::Rescale(float orthographicSize) {
    const float s = orthographicSize / DefaultCameraZoom;
    GetTransform().SetLocalScale({s, s, s});
}

}  // namespace Game::Core::UI::VFX::Resources
