/*
 * Fetches the remote configuration in a routine that polls its tasks frame by frame, while OnFrame
 * keeps the platform services updated. The caller's task completes when the routine ends in
 * success or in one of its two errors.
 */
#include "Game/OnlineServices/OnlineRemoteConfigModel.h"

#include <stdexcept>

#include "Game/Platform/PlatformServices.h"

namespace Game::OnlineServices {

void OnlineRemoteConfigModel::OnFrame() {
    Platform::PlatformServices::Current().Update();
}

Engine::Core::Task<void> OnlineRemoteConfigModel::InitializeRemoteConfigAsync() {
    Engine::Core::TaskSource<void> done;
    // The routine takes its own copy of the source, because the local one is gone while the
    // routine still waits.
    StartRoutine(Fetch(done));
    return done.GetTask();
}

Engine::Core::Routine OnlineRemoteConfigModel::Fetch(Engine::Core::TaskSource<void> done) {
    auto& online = Platform::PlatformServices::Current().OnlineServices();
    if (!online.IsSignedIn()) {
        const auto signIn = online.SignInAnonymously();
        while (!signIn.IsDone()) co_await Engine::Core::NextFrame{};
        // IsFaulted is tested before Result, since a faulted task has no answer to read.
        if (signIn.IsFaulted() || !signIn.Result().succeeded) {
            done.SetError(std::make_exception_ptr(
                std::runtime_error("Remote configuration: the anonymous sign-in failed: " +
                                   (signIn.IsFaulted() ? std::string("no answer") : signIn.Result().message))));
            co_return;
        }
    }
    const auto fetch = online.FetchConfig(userAttributes, appAttributes);
    while (!fetch.IsDone()) co_await Engine::Core::NextFrame{};
    // An answer that succeeded without a JSON object also fails, with the text "no configuration";
    // readers can therefore look up keys directly.
    if (fetch.IsFaulted() || !fetch.Result().succeeded || !fetch.Result().config.is_object()) {
        done.SetError(std::make_exception_ptr(
            std::runtime_error("Remote configuration: the fetch failed: " +
                               (fetch.IsFaulted() || fetch.Result().succeeded ? std::string("no configuration")
                                                                              : fetch.Result().message))));
        co_return;
    }
    // Stored before the task completes, so whoever waits on it finds the new configuration. A
    // failed fetch leaves the previous one in place.
    configResponse = fetch.Result().config;
    done.SetResult();
}

}  // namespace Game::OnlineServices
