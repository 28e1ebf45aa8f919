/*
 * Turns ad-revenue records and token events into entries of the shared analytics recorder, with a
 * switch that makes both calls throw instead.
 */
#include "Engine/Platform/AttributionSdk.h"

#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Platform/AnalyticsRecorder.h"

namespace Engine::Platform {

namespace {
constexpr const char* Sdk = "attribution";
}

AttributionSdk& AttributionSdk::Get() {
    return Core::Application::Current().Global<AttributionSdk>();
}

void AttributionSdk::TrackAdRevenue(const AttributionAdRevenue& r) {
    // Thrown before Record, so a failed call leaves no entry in memory or in the file, and a test
    // can count just the calls that went through.
    if (failing) throw std::runtime_error("attribution service unavailable");
    AnalyticsRecorder::Get().Record(Sdk, "trackAdRevenue",
                                    {{"source", r.source},
                                     {"revenue", r.revenue},
                                     {"currency", r.currency},
                                     {"network", r.network},
                                     {"adUnit", r.adUnit},
                                     {"placement", r.placement}});
}

void AttributionSdk::TrackEvent(const AttributionEvent& e) {
    if (failing) throw std::runtime_error("attribution service unavailable");
    AnalyticsRecorder::Get().Record(Sdk, "trackEvent",
                                    {{"token", e.token}, {"revenue", e.revenue}, {"currency", e.currency}});
}

}  // namespace Engine::Platform
