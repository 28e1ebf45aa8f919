#pragma once
// The start-up's check for a newer version of the application: asks the in-app update service
// and, when an update is available, runs its immediate (full-screen) update flow. Failures are
// logged and the start-up goes on.
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAppUpdateManager.h"

namespace Game::Platform {

class AppUpdate final : public Framework::Core::BaseComponent<Abstraction::IAppUpdateManager>,
                        public Abstraction::IAppUpdateManager {
public:
    Engine::Core::Routine CheckForAppUpdate() override;

protected:
    void OnFrame() override;
};

}  // namespace Game::Platform
