/*
 * Answers the online-services calls from the settings instead of a network. Each call hands its
 * answer to the pending list as a lambda, which Update runs after answerFrames frames. Because the
 * flags change and are checked only at that moment, starting has to be answered before signing in,
 * and signing in before fetching the configuration.
 */
#include "Engine/Platform/LocalOnlineServices.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/StandInSettings.h"

namespace Engine::Platform {

OnlineServicesSettings OnlineServicesSettings::Load(const std::filesystem::path& dataFolder) {
    return LoadStandInSettings<OnlineServicesSettings>(dataFolder / FileName);
}

Core::Task<OnlineServicesAnswer> LocalOnlineServices::Initialize(const std::string& env) {
    ++initializeCount;
    environment = env;
    // The frame count is read now, but startFails and the message only at delivery, so a
    // SetSettings in between still decides the outcome.
    return answers.Later<OnlineServicesAnswer>(settings.answerFrames, [this] {
        if (settings.startFails) return OnlineServicesAnswer{false, settings.failureMessage};
        initialized = true;
        Core::Log::Info("Online services (local): started for \"{}\"", environment);
        return OnlineServicesAnswer{true, {}};
    });
}

Core::Task<OnlineServicesAnswer> LocalOnlineServices::SignInAnonymously() {
    return answers.Later<OnlineServicesAnswer>(settings.answerFrames, [this] {
        if (!initialized) return OnlineServicesAnswer{false, "the online services are not started"};
        signedIn = true;
        return OnlineServicesAnswer{true, {}};
    });
}

Core::Task<RemoteConfigAnswer> LocalOnlineServices::FetchConfig(const Storage::Json&, const Storage::Json&) {
    return answers.Later<RemoteConfigAnswer>(settings.answerFrames, [this] {
        // Both refusals arrive as ordinary answers with a message, as late as a success would.
        if (!initialized) return RemoteConfigAnswer{false, "the online services are not started", {}};
        if (!signedIn) return RemoteConfigAnswer{false, "not signed in", {}};
        return RemoteConfigAnswer{true, {}, settings.remoteConfig};
    });
}

}  // namespace Engine::Platform
