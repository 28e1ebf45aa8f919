/*
 * Keeps the application's current cursor manager in a global slot and applies its look to the
 * mouse pointer. OnCreated claims the slot, Instance reads it and OnDestroyed releases it. Default
 * and Clickable both end in Set, which records the look, then tries a picture before a system
 * cursor.
 */
#include "Framework/Core.UI/CursorManager.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/MouseCursor.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiRuntime.h"

namespace Framework::Core::UI {

namespace {
struct InstanceSlot {
    CursorManager* instance = nullptr;
};
}  // namespace

CursorManager* CursorManager::Instance() {
    auto* app = Engine::Core::Application::TryCurrent();
    auto* slot = app ? app->FindGlobal<InstanceSlot>() : nullptr;
    return slot ? slot->instance : nullptr;
}

void CursorManager::OnCreated() {
    auto& slot = GetScene().App().Global<InstanceSlot>();
    // One manager per scene; the next scene's takes over from the one of the scene it replaces,
    // which is still there while the new scene is made.
    if (slot.instance && slot.instance != this && &slot.instance->GetScene() == &GetScene()) {
        GetScene().Destroy(Object());
        return;
    }
    slot.instance = this;
}

void CursorManager::OnFirstRun() {
    // A manager that does not hold the slot, such as a duplicate awaiting destruction, must leave
    // the pointer alone.
    if (Instance() == this) Default();
}

void CursorManager::OnDestroyed() {
    auto* app = Engine::Core::Application::TryCurrent();
    // Releases the slot only if it is still this manager's: after a scene change the new manager
    // may already hold it, and clearing it would leave Instance() null.
    if (auto* slot = app ? app->FindGlobal<InstanceSlot>() : nullptr; slot && slot->instance == this)
        slot->instance = nullptr;
}

void CursorManager::Default() {
    Set(isLoadingMode ? CursorLook::Loading : CursorLook::Default);
}

void CursorManager::Clickable() {
    // Does not consult the loading flag, so the clickable look replaces the loading one until
    // Default() runs again.
    Set(CursorLook::Clickable);
}

void CursorManager::Set(CursorLook which) {
    look = which;
    if (!Engine::Platform::MouseCursor::Available()) return;
    auto& app = GetScene().App();
    auto& cursor = app.Global<Engine::Platform::MouseCursor>();
    const Engine::Render::Sprite* picture = which == CursorLook::Clickable ? clickableCursor
                                            : which == CursorLook::Loading ? loadingCursor
                                                                           : defaultCursor;
    std::filesystem::path dataRoot = app.Global<Engine::Audio::AudioSystem>().DataRoot();
    // A configured UI supplies the root folder for the pictures; until then the audio system's
    // root is used.
    if (auto* ui = app.FindGlobal<Engine::UI::UiRuntime>(); ui && ui->IsConfigured())
        dataRoot = ui->Context().DataRoot();
    // Leaves early only when the picture was really set. A null picture or a failed SetSprite
    // falls through, so the loading look, for example, becomes the system's wait cursor.
    if (picture && cursor.SetSprite(picture, dataRoot, hotspot)) return;
    cursor.SetSystem(which == CursorLook::Clickable ? Engine::Platform::SystemCursor::Hand
                     : which == CursorLook::Loading ? Engine::Platform::SystemCursor::Wait
                                                    : Engine::Platform::SystemCursor::Arrow);
}

}  // namespace Framework::Core::UI
