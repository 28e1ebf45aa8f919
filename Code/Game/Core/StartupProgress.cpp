/*
 * Fetches the progress object from the current application's globals, so callers share it.
 */
#include "Game/Core/StartupProgress.h"

#include "Engine/Core/Application.h"

namespace Game::Core {

StartupProgress& StartupProgress::Get() {
    return Engine::Core::Application::Current().Global<StartupProgress>();
}

}  // namespace Game::Core
