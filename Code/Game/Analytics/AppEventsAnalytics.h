#pragma once
// Sends the revenue of every paid ad impression to the app-events analytics as
// "ad_impression", once that service has passed its dependency check (process-wide; a failed
// check leaves it unusable until the component is created again).
#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Engine/Platform/AppEventsSdk.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Analytics {

class AppEventsAnalytics final : public Framework::Core::BaseComponent<> {
public:
    static constexpr const char* EventName = "ad_impression";
    static constexpr const char* ParameterPlatform = "ad_platform";
    static constexpr const char* ParameterSource = "ad_source";
    static constexpr const char* ParameterUnitName = "ad_unit_name";
    static constexpr const char* ParameterFormat = "ad_format";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* Currency = "USD";

    template <class V>
    void Fields(V&) {}

    bool Usable() const;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override { revenue.Disconnect(); }

private:
    struct ProcessState {
        bool initialized = false;
    };
    Engine::Core::Routine AwaitDependencies();
    void OnRevenuePaid(const Abstraction::RevenuePaidEventArgs& args);

    Abstraction::IAdManager* adManager = nullptr;
    Engine::Core::Task<Engine::Platform::DependencyStatus> dependencies;
    Engine::Core::Connection revenue;
};

}  // namespace Game::Analytics
