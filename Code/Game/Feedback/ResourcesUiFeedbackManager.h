#pragma once
// The pooled canvas popups of generated resources, over the main camera's screen point of a
// world position: no sound, and back in the pool `despawnDuration` after showing. Provided as a
// service; the game itself calls only the world popups.
#include <cstdint>
#include <memory>

#include "Engine/Render/Camera.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IResourceGeneratedUiFeedback.h"
#include "Game/Feedback/ResourcesUiFeedback.h"
#include "Game/Feedback/TemplatePool.h"

namespace Game::Feedback {

class ResourcesUiFeedbackManager
    : public Framework::Core::BaseComponent<Abstraction::Feedback::IResourceGeneratedUiFeedback>,
      public Abstraction::Feedback::IResourceGeneratedUiFeedback {
public:
    static constexpr int DefaultCapacity = 3;
    static constexpr int MaxIdle = 20;

    template <class V>
    void Fields(V& v) {
        v.Required("feedbackTemplate", feedbackTemplate);
        v("despawnDuration", despawnDuration)("canvasTransform", canvasTransform)("mainCamera", mainCamera);
    }

    void Show(Engine::Core::Vec3 worldPosition, Abstraction::IResource* resourceData, uint64_t resourceCount) override;
    void ShowDebug(Engine::Core::Vec3 position, Abstraction::IResource* resourceData, uint64_t resourceCount) {
        Show(position, resourceData, resourceCount);
    }

    const Engine::Core::ObjectPool<ResourcesUiFeedback*>* Pool() const { return pool ? &pool->Pool() : nullptr; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Core::Routine Despawn(ResourcesUiFeedback* popup);

    ResourcesUiFeedback* feedbackTemplate = nullptr;
    float despawnDuration = 1.0f;
    Engine::UI::RectTransform* canvasTransform = nullptr;
    Engine::Render::Camera* mainCamera = nullptr;
    std::unique_ptr<TemplatePool<ResourcesUiFeedback>> pool;
};

}  // namespace Game::Feedback
