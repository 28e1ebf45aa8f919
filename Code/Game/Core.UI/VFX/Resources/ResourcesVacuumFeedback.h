#pragma once
// A cloud of a resource's icons that bursts out at a world point and is sucked into the
// resource's label (IResourcesVacuumFeedback). The flying particles come from one pool; each
// resource has its own attractor (made on first use, kept over its label) and its own pool of
// the small burst that plays at the label halfway through the flight. The reward sounds ring
// with a guard interval, and never for the academy's own resources (ids with "academy").
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Routine.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourcesVacuumFeedback.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Core.UI/VFX/Resources/ParticleVfxForceField.h"
#include "Game/Feedback/TemplatePool.h"

namespace Game::Core::UI::VFX::Resources {

class ResourcesVacuumFeedback final
    : public Framework::Core::BaseComponent<Abstraction::Feedback::IResourcesVacuumFeedback>,
      public Abstraction::Feedback::IResourcesVacuumFeedback {
public:
    static constexpr float SfxCooldown = 2.0f;
    static constexpr int DefaultCapacity = 3;
    static constexpr int MaxIdle = 20;

    template <class V>
    void Fields(V& v) {
        v.Required("particleVfx", particleVfx);
        v.Required("particleVfxFeedback", particleVfxFeedback);
        v.Required("particleVfxForceField", particleVfxForceField);
    }

    // Scenes built in code set these before the component is created.
    void SetTemplates(Engine::Render::ParticleSystem* flying, Engine::Render::ParticleSystem* burst,
                      ParticleVfxForceField* attractor) {
        particleVfx = flying;
        particleVfxFeedback = burst;
        particleVfxForceField = attractor;
    }

    void Spawn(Abstraction::IResource* resourceData, Engine::UI::Element* destinationElement,
               Engine::Core::Vec3 origin) override;
    float ParticleDuration() const override { return despawnDuration; }

    // The attractor of a resource id (null before its first spawn) and the pools, for tests.
    ParticleVfxForceField* Attractor(const std::string& resourceId) const;
    const Engine::Core::ObjectPool<Engine::Render::ParticleSystem*>* FlyingPool() const {
        return particleVfxPool ? &particleVfxPool->Pool() : nullptr;
    }
    const Engine::Core::ObjectPool<Engine::Render::ParticleSystem*>* BurstPool(const std::string& resourceId) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    using Pool = Game::Feedback::TemplatePool<Engine::Render::ParticleSystem>;

    ParticleVfxForceField& GetAttractor(const std::string& id);
    Pool& GetBurstPool(const std::string& id, Abstraction::IResource& resource);
    Engine::Core::Routine Despawn(Abstraction::IResource* resource, Engine::Render::ParticleSystem* particles);

    Engine::Render::ParticleSystem* particleVfx = nullptr;
    Engine::Render::ParticleSystem* particleVfxFeedback = nullptr;
    ParticleVfxForceField* particleVfxForceField = nullptr;
    std::unique_ptr<Pool> particleVfxPool;
    std::map<std::string, ParticleVfxForceField*> particleVfxForceFields;
    std::map<std::string, std::unique_ptr<Pool>> particleVfxFeedbacks;
    float despawnDuration = 1;
    Abstraction::ICamera* cameraManager = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
};

}  // namespace Game::Core::UI::VFX::Resources
