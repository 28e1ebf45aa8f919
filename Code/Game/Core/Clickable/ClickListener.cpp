/*
 * Ties a clickable to its component's life: it is registered from OnCreated to OnDestroyed, and
 * isActive follows the enabled state in between. PerformClick runs what is attached to the click.
 */
#include "Game/Core/Clickable/ClickListener.h"

#include <exception>

#include "Engine/Core/Log.h"

namespace Game::Core::Clickable {

void ClickListener::OnCreated() {
    clickableManager = Resolve<Abstraction::IClickableManager>();
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    mapManager = Resolve<Abstraction::IMapManager>();
    if (clickableManager) clickableManager->RegisterClickable(this);
    isActive = Enabled();
}

void ClickListener::OnEnabled() {
    isActive = true;
}

void ClickListener::OnDisabled() {
    isActive = false;
}

void ClickListener::OnDestroyed() {
    if (clickableManager) clickableManager->DeRegisterClickable(this);
}

void ClickListener::PerformClick() {
    // The callbacks and the bound call share one try block, so a callback whose exception reaches
    // it also skips the bound call. The sound stands after the handlers and is played either way.
    try {
        onClick.Raise();
        onClickCall.Invoke();
    } catch (const std::exception& e) {
        // C++ errors carry no stack trace; the source is the kind of listener that failed.
        Engine::Core::Log::Error("Error while handling a click for {}. Message: {}, Stacktrace:, Source:{}", Name(),
                                 e.what(), ComponentTypeName());
    } catch (...) {
        Engine::Core::Log::Error("Error while handling a click for {}. Message: unknown error, Stacktrace:, Source:{}",
                                 Name(), ComponentTypeName());
    }
    if (audioManager) audioManager->PlayUiSfx(Framework::Abstraction::UiSfxEnum::Click);
}

}  // namespace Game::Core::Clickable
