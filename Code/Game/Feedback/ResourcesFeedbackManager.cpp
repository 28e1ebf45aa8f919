/*
 * Show takes a popup from the pool, places and fills it, and starts a Despawn routine that owns
 * the rest of its showing. The popup's own animation only switches the object off; returning it to
 * the pool is left to the routine, on a separate timer.
 */
#include "Game/Feedback/ResourcesFeedbackManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

using Framework::Abstraction::SfxEnum;

void ResourcesFeedbackManager::OnCreated() {
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    camera = Resolve<Abstraction::ICamera>();
    if (!feedbackTemplate) {
        Engine::Core::Log::Error("{} on '{}' has no popup template", ComponentTypeName(), ObjectName());
        return;
    }
    pool = std::make_unique<TemplatePool<ResourcesFeedback>>(*this, *feedbackTemplate, DefaultCapacity, MaxIdle);
}

void ResourcesFeedbackManager::OnDestroyed() {
    if (pool) pool->Forget();
}

void ResourcesFeedbackManager::Show(Engine::Core::Vec3 position, Abstraction::IResource* resourceData,
                                    uint64_t resourceCount, SfxEnum playSfx) {
    if (!pool) return;
    ResourcesFeedback* popup = pool->Get();
    popup->GetTransform().SetPosition(position);
    popup->Set(resourceData, PopupText(resourceCount));
    ++shown;
    StartRoutine(Despawn(popup, playSfx));
}

void ResourcesFeedbackManager::ShowDebug(Engine::Core::Vec3 position, Abstraction::IResource* resourceData,
                                         uint64_t resourceCount) {
    Show(position, resourceData, resourceCount, SfxEnum::None);
}

Engine::Core::Routine ResourcesFeedbackManager::Despawn(ResourcesFeedback* popup, SfxEnum playSfx) {
    // The view test waits a frame after Show has placed the popup, and the sound plays only if the
    // icon is in view then.
    co_await Engine::Core::NextFrame{};
    if (playSfx != SfxEnum::None && audioManager && camera && popup->IsVisible(camera->MainCamera()))
        audioManager->PlaySfx(playSfx, 0);
    co_await Engine::Core::WaitSeconds{despawnDuration};
    // Each Show starts one routine, and this is its popup's one release; a second could let two
    // showings share a popup.
    pool->Release(popup);
}

}  // namespace Game::Feedback
