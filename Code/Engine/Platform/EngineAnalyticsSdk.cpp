/*
 * Records the start of data collection and ad impressions through the shared recorder, and holds
 * two flags for callers to read. No method here checks those flags before recording.
 */
#include "Engine/Platform/EngineAnalyticsSdk.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/AnalyticsRecorder.h"

namespace Engine::Platform {

namespace {
constexpr const char* Sdk = "engine";
}

EngineAnalyticsSdk& EngineAnalyticsSdk::Get() {
    return Core::Application::Current().Global<EngineAnalyticsSdk>();
}

const char* EngineAnalyticsSdk::Name(AdImpressionProvider p) {
    switch (p) {
        case AdImpressionProvider::Mediation:
            return "mediation";
        case AdImpressionProvider::EngineNetwork:
            return "engineNetwork";
        case AdImpressionProvider::PartnerNetwork:
            return "partnerNetwork";
        case AdImpressionProvider::Other:
            return "other";
    }
    return "?";
}

void EngineAnalyticsSdk::StartDataCollection() {
    collecting = true;
    // No data is passed, so the line in the file holds just the sdk and the call. Each start is
    // recorded, also when collection is already on.
    AnalyticsRecorder::Get().Record(Sdk, "startDataCollection");
}

// The enums are narrowed to yes or no: Partial and Skipped both give completed false, Interstitial
// and Banner both give rewarded false. A skipped banner therefore reads false on both.
void EngineAnalyticsSdk::AdImpression(const AdImpressionRecord& r) {
    AnalyticsRecorder::Get().Record(Sdk, "adImpression",
                                    {{"completed", r.completion == AdImpressionCompletion::Completed},
                                     {"provider", Name(r.provider)},
                                     {"placementId", r.placementId},
                                     {"placementName", r.placementName},
                                     {"rewarded", r.placementType == AdPlacementType::Rewarded},
                                     {"ecpmUsd", r.ecpmUsd}});
}

}  // namespace Engine::Platform
