/*
 * Turns each paid ad impression into a record for the engine's analytics. OnCreated subscribes to
 * the revenue event, and OnFirstRun starts data collection if the online services are up. The
 * started flag is process-wide, so one successful start serves later instances too, and
 * impressions that arrive before it are dropped.
 */
#include "Game/Analytics/EngineAnalyticsManager.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Application.h"

namespace Game::Analytics {

using Engine::Core::Application;
using Engine::Platform::AdImpressionProvider;
using Engine::Platform::EngineAnalyticsSdk;

namespace {
bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        // The casts are needed because tolower is undefined for negative char values, which
        // non-ASCII bytes can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}
}  // namespace

// Matches parts of the name in any letter case, so "engineads_x" gives EngineNetwork. The first
// match wins, so a name holding two of the parts takes the earlier one.
AdImpressionProvider EngineAnalyticsManager::ProviderFor(const std::string& networkName) {
    if (ContainsIgnoringCase(networkName, MediationNetwork)) return AdImpressionProvider::Mediation;
    if (ContainsIgnoringCase(networkName, EngineNetwork)) return AdImpressionProvider::EngineNetwork;
    if (ContainsIgnoringCase(networkName, PartnerNetwork)) return AdImpressionProvider::PartnerNetwork;
    return AdImpressionProvider::Other;
}

bool EngineAnalyticsManager::Collecting() const {
    return Application::Current().Global<ProcessState>().initialized;
}

void EngineAnalyticsManager::OnCreated() {
    adManager = &Require<Abstraction::IAdManager>();
    revenue = adManager->AdRevenuePaid().Connect(
        [this](const Abstraction::RevenuePaidEventArgs& args) { OnRevenuePaid(args); });
}

void EngineAnalyticsManager::OnFirstRun() {
    auto& state = Application::Current().Global<ProcessState>();
    auto& sdk = EngineAnalyticsSdk::Get();
    // Asked once: a start that was not ready yet is not tried again in this scene.
    if (state.initialized || !sdk.ServicesInitialized()) return;
    sdk.StartDataCollection();
    state.initialized = true;
}

void EngineAnalyticsManager::OnRevenuePaid(const Abstraction::RevenuePaidEventArgs& args) {
    if (!Collecting()) return;
    Engine::Platform::AdImpressionRecord record;
    record.completion = Engine::Platform::AdImpressionCompletion::Completed;
    record.provider = ProviderFor(args.networkName);
    record.placementId = args.adUnitIdentifier;
    record.placementName = PlacementName;
    record.placementType = Engine::Platform::AdPlacementType::Rewarded;
    // Revenue is for one impression and eCPM is per thousand: 0.002 USD becomes 2 USD.
    record.ecpmUsd = args.revenue * 1000;
    EngineAnalyticsSdk::Get().AdImpression(record);
}

}  // namespace Game::Analytics
