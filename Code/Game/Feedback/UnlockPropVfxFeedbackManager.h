#pragma once
// The prop unlock effect (IUnlockPropVfxFeedback): a pooled particle burst sized to what was
// unlocked or changed (a prop, a teacher, a booster, a seat). Copies of the template are made
// under the manager, start hidden and play when taken; at most 20 idle ones are kept.
#include <memory>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Feedback/TemplatePool.h"
#include "Game/Feedback/UnlockPropVfxHandler.h"

namespace Game::Feedback {

class UnlockPropVfxFeedbackManager final
    : public Framework::Core::BaseComponent<Abstraction::Feedback::IUnlockPropVfxFeedback>,
      public Abstraction::Feedback::IUnlockPropVfxFeedback {
public:
    static constexpr int DefaultCapacity = 3;
    static constexpr int MaxIdle = 20;

    template <class V>
    void Fields(V& v) {
        v.Required("vfxTemplate", vfxTemplate);
        v("vfxDuration", vfxDuration);
    }

    void Show(Engine::Core::Vec3 position, Engine::Core::Vec2 size) override;
    float VfxDuration() const { return vfxDuration; }
    void Release(UnlockPropVfxHandler* handler) {
        if (pool) pool->Release(handler);
    }
    const Engine::Core::ObjectPool<UnlockPropVfxHandler*>* Pool() const { return pool ? &pool->Pool() : nullptr; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    UnlockPropVfxHandler* vfxTemplate = nullptr;
    float vfxDuration = 1;
    std::unique_ptr<TemplatePool<UnlockPropVfxHandler>> pool;
};

}  // namespace Game::Feedback
