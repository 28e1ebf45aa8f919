/*
 * Plays a resource's flight from a world point to its label out of pooled particle systems. Spawn
 * dresses a flying effect with the icon, ties it to the resource's attractor and starts Despawn,
 * which times the sounds, the burst and the return of both effects to their pools. Attractors and
 * burst pools are kept in maps by resource id, created when first asked for and reused by later
 * spawns.
 */
#include "Game/Core.UI/VFX/Resources/ResourcesVacuumFeedback.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"

namespace Game::Core::UI::VFX::Resources {

using Engine::Render::ParticleSystem;
using Framework::Abstraction::UiSfxEnum;

namespace {

// Taking a pooled effect shows its object and its first child (the template may keep that
// switched off).
void ShowFirstChild(ParticleSystem& particles) {
    if (Engine::Core::SceneObject* child = particles.Object().ChildCount() > 0 ? particles.Object().Child(0) : nullptr)
        child->SetActive(true);
}

// The template's first sprite gives way to the resource's icon (a template of one sprite thus
// shows the icon only).
void ShowIcon(ParticleSystem& particles, Abstraction::IResource& resource) {
    // The order matters: the old sprite must go first, so that index 0 is not the icon just added.
    particles.RemoveSprite(0);
    particles.AddSprite(resource.Icon());
}

}  // namespace

void ResourcesVacuumFeedback::OnCreated() {
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    cameraManager = Resolve<Abstraction::ICamera>();
    // Without all three templates the flying pool is never made, and Spawn returns at once on
    // that.
    if (!particleVfx || !particleVfxFeedback || !particleVfxForceField) {
        Engine::Core::Log::Error("{} on '{}' lacks a template", ComponentTypeName(), ObjectName());
        return;
    }
    // The flight's timing comes from the template; until this line it is the default of 1 second.
    despawnDuration = particleVfx->Duration();
    particleVfxPool = std::make_unique<Pool>(*this, *particleVfx, DefaultCapacity, MaxIdle);
}

void ResourcesVacuumFeedback::OnDestroyed() {
    if (particleVfxPool) particleVfxPool->Forget();
    for (auto& [id, pool] : particleVfxFeedbacks) pool->Forget();
}

// A lookup only: unlike GetAttractor it creates nothing.
ParticleVfxForceField* ResourcesVacuumFeedback::Attractor(const std::string& resourceId) const {
    const auto it = particleVfxForceFields.find(resourceId);
    return it == particleVfxForceFields.end() ? nullptr : it->second;
}

const Engine::Core::ObjectPool<ParticleSystem*>* ResourcesVacuumFeedback::BurstPool(
    const std::string& resourceId) const {
    const auto it = particleVfxFeedbacks.find(resourceId);
    return it == particleVfxFeedbacks.end() ? nullptr : &it->second->Pool();
}

ParticleVfxForceField& ResourcesVacuumFeedback::GetAttractor(const std::string& id) {
    if (ParticleVfxForceField* existing = Attractor(id)) return *existing;
    // The copy becomes a child of this object and is switched on, whatever the state of the
    // template.
    auto& copy = GetScene().Instantiate(particleVfxForceField->Object(), &Object());
    copy.SetActive(true);
    auto* attractor = copy.GetComponent<ParticleVfxForceField>();
    particleVfxForceFields.emplace(id, attractor);
    return *attractor;
}

ResourcesVacuumFeedback::Pool& ResourcesVacuumFeedback::GetBurstPool(const std::string& id,
                                                                     Abstraction::IResource& resource) {
    auto it = particleVfxFeedbacks.find(id);
    if (it == particleVfxFeedbacks.end()) {
        // The attractor must exist before the pool, which is given its object.
        ParticleVfxForceField& attractor = GetAttractor(id);
        // The callback holds the resource by reference, so the resource has to outlive this pool.
        auto pool = std::make_unique<Pool>(
            *this, *particleVfxFeedback, DefaultCapacity, MaxIdle,
            [&resource](ParticleSystem& burst) { ShowIcon(burst, resource); }, &attractor.Object());
        it = particleVfxFeedbacks.emplace(id, std::move(pool)).first;
    }
    return *it->second;
}

void ResourcesVacuumFeedback::Spawn(Abstraction::IResource* resourceData, Engine::UI::Element* destinationElement,
                                    Engine::Core::Vec3 origin) {
    if (!particleVfxPool || !resourceData) return;
    // An origin within 0.00001 of zero counts as not given and is replaced by the screen's centre,
    // (960, 540) in pixels on a 1920 by 1080 camera. Without a main camera it stays as passed.
    if (Engine::Core::Vec3::Dot(origin, origin) < 1e-10f) {
        const Engine::Render::Camera* main = cameraManager ? cameraManager->MainCamera() : nullptr;
        if (main)
            origin = main->ScreenToWorldPoint(
                {static_cast<float>(main->PixelWidth()) / 2, static_cast<float>(main->PixelHeight()) / 2, 0});
    }
    ParticleSystem* particles = particleVfxPool->Get();
    ShowFirstChild(*particles);
    // Set at every spawn because all resources share this pool, and a reused effect may still
    // carry another one's icon.
    ShowIcon(*particles, *resourceData);
    const std::string& id = resourceData->Identifier().Id();
    ParticleVfxForceField& attractor = GetAttractor(id);
    particles->GetTransform().SetPosition(origin);
    // A reused effect may still be bound to the attractor of its previous resource, which would
    // pull it to the wrong label.
    particles->RemoveAllInfluences();
    particles->AddInfluence(attractor.ForceField());
    attractor.MoveToElement(destinationElement);
    StartRoutine(Despawn(resourceData, particles));
}

Engine::Core::Routine ResourcesVacuumFeedback::Despawn(Abstraction::IResource* resource, ParticleSystem* particles) {
    // The word may stand anywhere in the id, and the match is case-sensitive. The result covers
    // both sounds below.
    const bool playSfx = resource->Identifier().Id().find("academy") == std::string::npos;
    if (playSfx && audioManager) audioManager->PlayUiSfx(UiSfxEnum::Reward2, SfxCooldown);
    // For a flight of 2 seconds the burst starts after 1 second, and both effects go back 2
    // seconds later, 1 second past the flight's end.
    co_await Engine::Core::WaitSeconds{despawnDuration * 0.5f};
    ParticleSystem* burst = GetBurstPool(resource->Identifier().Id(), *resource).Get();
    ShowFirstChild(*burst);
    if (playSfx && audioManager) audioManager->PlayUiSfx(UiSfxEnum::Reward, SfxCooldown);
    co_await Engine::Core::WaitSeconds{despawnDuration * 0.5f + 1};
    particleVfxPool->Release(particles);
    // Burst pools are never removed from the map while this component lives, so this is the pool
    // the burst was taken from.
    GetBurstPool(resource->Identifier().Id(), *resource).Release(burst);
}

}  // namespace Game::Core::UI::VFX::Resources
