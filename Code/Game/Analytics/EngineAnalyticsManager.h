#pragma once
// Starts the engine's analytics data collection once its online services have started, and
// reports every paid ad impression to it.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Platform/EngineAnalyticsSdk.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Analytics {

class EngineAnalyticsManager final : public Framework::Core::BaseComponent<> {
public:
    // The placement name of every impression record, spelt as the reports expect it.
    static constexpr const char* PlacementName = "Unkown";
    // Network names that pick the impression's provider, tried in this order.
    static constexpr const char* MediationNetwork = "LocalMediation";
    static constexpr const char* EngineNetwork = "EngineAds";
    static constexpr const char* PartnerNetwork = "PartnerAds";

    template <class V>
    void Fields(V&) {}

    static Engine::Platform::AdImpressionProvider ProviderFor(const std::string& networkName);
    bool Collecting() const;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override { revenue.Disconnect(); }

private:
    struct ProcessState {
        bool initialized = false;
    };
    void OnRevenuePaid(const Abstraction::RevenuePaidEventArgs& args);

    Abstraction::IAdManager* adManager = nullptr;
    Engine::Core::Connection revenue;
};

}  // namespace Game::Analytics
