#pragma once
// Keeps a world particle effect the same size on screen whatever the zoom: while enabled its
// object is scaled by the main camera's orthographic size over 5.6 (the size it was made for),
// when it is shown and at every zoom while it is.
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"

namespace Game::Core::UI::VFX::Resources {

class ParticleVfx : public Framework::Core::BaseComponent<> {
public:
    static constexpr float DefaultCameraZoom = 5.6f;

    template <class V>
    void Fields(V&) {}

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Rescale(float orthographicSize);

    Abstraction::ICamera* cameraManager = nullptr;
    Engine::Core::Connection zoomEvent;
};

}  // namespace Game::Core::UI::VFX::Resources
