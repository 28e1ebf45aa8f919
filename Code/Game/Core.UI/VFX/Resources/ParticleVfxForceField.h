#pragma once
// The attractor of one resource's vacuum: a particle force field kept at the world point behind
// a UI element (its centre, converted to screen pixels and then to the world at `depth` through
// the main camera). It follows the camera: a pan moves it by the camera's move, a zoom places it
// over the element again.
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/ParticleForceField.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IUiManager.h"

namespace Engine::UI {
class Element;
}

namespace Game::Core::UI::VFX::Resources {

class ParticleVfxForceField : public Framework::Core::BaseComponent<> {
public:
    template <class V>
    void Fields(V& v) {
        v("depth", depth)("forceField", forceField);
    }

    Engine::Render::ParticleForceField* ForceField() const { return forceField; }
    void MoveToElement(Engine::UI::Element* element);
    Engine::UI::Element* TargetElement() const { return targetElement; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Initialize();

    float depth = -10;
    Engine::Render::ParticleForceField* forceField = nullptr;
    Abstraction::ICamera* cam = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    Engine::UI::Element* targetElement = nullptr;
    Engine::UI::Element* rootElement = nullptr;
    bool isInitialized = false;
    Engine::Core::Vec3 cameraOffset;
    Engine::Core::Connections cameraEvents;
};

}  // namespace Game::Core::UI::VFX::Resources
