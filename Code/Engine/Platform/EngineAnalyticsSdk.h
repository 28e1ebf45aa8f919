#pragma once
// The local stand-in of the engine's own analytics: it reads whether the engine's online
// services have started, starts data collection, and takes ad-impression records. Calls go
// to the analytics recorder as "engine". One per application (Get()).
#include <string>

namespace Engine::Platform {

enum class AdImpressionCompletion { Completed, Partial, Skipped };
enum class AdImpressionProvider { Mediation, EngineNetwork, PartnerNetwork, Other };
enum class AdPlacementType { Rewarded, Interstitial, Banner };

struct AdImpressionRecord {
    AdImpressionCompletion completion = AdImpressionCompletion::Completed;
    AdImpressionProvider provider = AdImpressionProvider::Other;
    std::string placementId;
    std::string placementName;
    AdPlacementType placementType = AdPlacementType::Rewarded;
    double ecpmUsd = 0;
};

class EngineAnalyticsSdk {
public:
    static EngineAnalyticsSdk& Get();

    // Set by the engine's online-services start when it succeeds.
    void SetServicesInitialized(bool on) { servicesInitialized = on; }
    bool ServicesInitialized() const { return servicesInitialized; }

    void StartDataCollection();
    bool Collecting() const { return collecting; }
    void AdImpression(const AdImpressionRecord& record);

    static const char* Name(AdImpressionProvider p);

private:
    bool servicesInitialized = false;
    bool collecting = false;
};

}  // namespace Engine::Platform
