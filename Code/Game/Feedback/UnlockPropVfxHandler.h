#pragma once
// One pooled unlock burst: Show places it, sizes its emission shape and its first burst to the
// thing unlocked (size 1 x 1 is the effect as authored) and returns it to its pool in the first
// frame whose game time is at or past vfxDuration later (it stays while the game is stopped).
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Render/ParticleSystem.h"

namespace Game::Feedback {

class UnlockPropVfxFeedbackManager;

class UnlockPropVfxHandler : public Engine::Core::Component {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("particle", particle);
    }

    // Reads the authored shape and burst count; the manager calls it once on each new copy.
    void Initialize(UnlockPropVfxFeedbackManager* owner, float duration);
    void Show(Engine::Core::Vec3 position, Engine::Core::Vec2 size);
    Engine::Render::ParticleSystem* Particle() const { return particle; }

private:
    Engine::Core::Routine Release(double endTime);

    Engine::Render::ParticleSystem* particle = nullptr;
    UnlockPropVfxFeedbackManager* pool = nullptr;
    float vfxDuration = 1;
    Engine::Core::Vec2 size{1, 1};
    int defaultBurstCount = 0;
};

}  // namespace Game::Feedback
