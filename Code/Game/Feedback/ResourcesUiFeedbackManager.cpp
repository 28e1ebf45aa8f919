/*
 * Shows a canvas popup over a world point: Show takes a copy from the pool, moves it to the
 * camera's screen point, fills it in and starts the routine that later returns it. The pool is
 * made in OnCreated only when a template is set, and Show does nothing without it.
 */
#include "Game/Feedback/ResourcesUiFeedbackManager.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

void ResourcesUiFeedbackManager::OnCreated() {
    // A camera set through the fields wins; the camera service is asked only when there is none.
    if (!mainCamera)
        if (auto* cameras = Resolve<Abstraction::ICamera>()) mainCamera = cameras->MainCamera();
    if (!feedbackTemplate) {
        Engine::Core::Log::Error("{} on '{}' has no popup template", ComponentTypeName(), ObjectName());
        return;
    }
    pool = std::make_unique<TemplatePool<ResourcesUiFeedback>>(*this, *feedbackTemplate, DefaultCapacity, MaxIdle,
                                                               nullptr,
                                                               canvasTransform ? &canvasTransform->Object() : nullptr);
}

void ResourcesUiFeedbackManager::OnDestroyed() {
    if (pool) pool->Forget();
}

void ResourcesUiFeedbackManager::Show(Engine::Core::Vec3 worldPosition, Abstraction::IResource* resourceData,
                                      uint64_t resourceCount) {
    if (!pool) return;
    ResourcesUiFeedback* popup = pool->Get();
    // Without a rect or a camera the popup still appears, at the position it already had.
    if (auto* rect = popup->GetComponent<Engine::UI::RectTransform>(); rect && mainCamera) {
        const Engine::Core::Vec3 screen = mainCamera->WorldToScreenPoint(worldPosition);
        auto* canvas = rect->GetCanvas();
        // A canvas converts the screen point to its own units; without one the screen point is
        // used unchanged.
        rect->SetCanvasPosition(canvas ? canvas->ScreenToCanvas(screen.XY()) : screen.XY());
    }
    popup->Set(resourceData, PopupText(resourceCount));
    StartRoutine(Despawn(popup));
}

Engine::Core::Routine ResourcesUiFeedbackManager::Despawn(ResourcesUiFeedback* popup) {
    co_await Engine::Core::WaitSeconds{despawnDuration};
    pool->Release(popup);
}

}  // namespace Game::Feedback
