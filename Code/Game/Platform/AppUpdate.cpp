#include "Game/Platform/AppUpdate.h"

#include "Engine/Core/Log.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Platform {

using Engine::Core::Log;
using Engine::Platform::UpdateAvailability;

void AppUpdate::OnFrame() {
    PlatformServices::Current().Update();
}

Engine::Core::Routine AppUpdate::CheckForAppUpdate() {
    auto& service = PlatformServices::Current().AppUpdate();
    // No time limit: the platform always answers, and the start-up waits for it.
    const auto request = service.RequestUpdateInfo();
    while (!request.IsDone()) co_await Engine::Core::NextFrame{};
    if (request.IsFaulted() || !request.Result().succeeded) {
        Log::Error("In App Update Availability Check Failed, Error: {0}",
                   request.IsFaulted() ? -1 : request.Result().errorCode);
        co_return;
    }
    const auto& info = request.Result().info;
    if (!info) {
        Log::Error("App Update Info Result Is Null, Aborting Operation.");
        co_return;
    }
    if (info->availability != UpdateAvailability::Available) co_return;
    // While the platform's update screen runs the game waits; whatever its outcome, the
    // start-up goes on (an installed update restarts the application).
    const auto flow = service.StartImmediateUpdate(*info);
    while (!flow.IsDone()) co_await Engine::Core::NextFrame{};
}

}  // namespace Game::Platform
