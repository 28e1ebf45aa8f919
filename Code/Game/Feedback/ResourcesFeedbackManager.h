#pragma once
// The pooled world popups of generated resources (tuition, biscuits): Show takes a popup,
// places it, labels it "+<count>" and, one frame later, plays the sound when the popup is
// inside the main camera's view; one frame plus `despawnDuration` after showing it the popup
// goes back to the pool. The pool keeps at most 20 idle popups; more are destroyed on return.
#include <cstdint>
#include <memory>

#include "Engine/Core/Routine.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedFeedbackManager.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Feedback/ResourcesFeedback.h"
#include "Game/Feedback/TemplatePool.h"

namespace Game::Feedback {

class ResourcesFeedbackManager : public Framework::Core::BaseComponent<Abstraction::Feedback::IResourceGeneratedFeedbackManager>,
                                 public Abstraction::Feedback::IResourceGeneratedFeedbackManager {
public:
    static constexpr int DefaultCapacity = 3;
    static constexpr int MaxIdle = 20;

    template <class V>
    void Fields(V& v) {
        v.Required("feedbackTemplate", feedbackTemplate);
        v("despawnDuration", despawnDuration);
    }

    void Show(Engine::Core::Vec3 position, Abstraction::IResource* resourceData, uint64_t resourceCount,
              Framework::Abstraction::SfxEnum playSfx) override;
    // The editor's entry: a popup without sound.
    void ShowDebug(Engine::Core::Vec3 position, Abstraction::IResource* resourceData, uint64_t resourceCount);

    // How many popups were shown since creation (the headless check compares it with passes).
    uint64_t ShownCount() const { return shown; }
    const Engine::Core::ObjectPool<ResourcesFeedback*>* Pool() const { return pool ? &pool->Pool() : nullptr; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Core::Routine Despawn(ResourcesFeedback* popup, Framework::Abstraction::SfxEnum playSfx);

    ResourcesFeedback* feedbackTemplate = nullptr;
    float despawnDuration = 1.0f;
    std::unique_ptr<TemplatePool<ResourcesFeedback>> pool;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    Abstraction::ICamera* camera = nullptr;
    uint64_t shown = 0;
};

}  // namespace Game::Feedback
