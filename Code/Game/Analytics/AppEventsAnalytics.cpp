/*
 * Reports paid ad impressions to the app-events analytics after its dependency check has passed.
 * OnCreated starts the check, OnFirstRun subscribes to revenue and awaits the result, and success
 * sets a process-wide flag. Later instances see that flag and skip the check.
 */
#include "Game/Analytics/AppEventsAnalytics.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace Game::Analytics {

using Engine::Core::Application;
using Engine::Core::Log;
using Engine::Platform::AppEventsSdk;
using Engine::Platform::DependencyStatus;

bool AppEventsAnalytics::Usable() const {
    return Application::Current().Global<ProcessState>().initialized;
}

void AppEventsAnalytics::OnCreated() {
    if (!Usable()) dependencies = AppEventsSdk::Get().CheckAndFixDependencies();
}

void AppEventsAnalytics::OnFirstRun() {
    adManager = &Require<Abstraction::IAdManager>();
    revenue = adManager->AdRevenuePaid().Connect(
        [this](const Abstraction::RevenuePaidEventArgs& args) { OnRevenuePaid(args); });
    // The task is left empty when an earlier instance already passed the check, and then there is
    // nothing to await.
    if (dependencies.Valid()) StartRoutine(AwaitDependencies());
}

Engine::Core::Routine AppEventsAnalytics::AwaitDependencies() {
    const DependencyStatus status = co_await dependencies;
    // Any other status leaves the flag unset, so impressions go on being dropped.
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all app events analytics dependencies: {}", AppEventsSdk::Name(status));
        co_return;
    }
    Application::Current().Global<ProcessState>().initialized = true;
}

void AppEventsAnalytics::OnRevenuePaid(const Abstraction::RevenuePaidEventArgs& args) {
    // Revenue paid before the check finishes is dropped, not queued for later.
    if (!Usable()) return;
    AppEventsSdk::Get().LogEvent(EventName, {{ParameterPlatform, args.platform},
                                             {ParameterSource, args.networkName},
                                             {ParameterUnitName, args.adUnitIdentifier},
                                             {ParameterFormat, args.adFormat},
                                             {ParameterValue, args.revenue},
                                             {ParameterCurrency, std::string(Currency)}});
}

}  // namespace Game::Analytics
