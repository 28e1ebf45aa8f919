/*
 * Writes each analytics call as a named entry with JSON data to the shared AnalyticsRecorder,
 * under one SDK name. The Name overloads turn enum values into the words stored there. Start also
 * sets off the remote configuration fetch, and SubscribeAdImpressions adds entries on its own
 * later, whenever the ad mediation reports paid revenue.
 */
#include "Engine/Platform/ProductAnalyticsSdk.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/AdMediation.h"
#include "Engine/Platform/AnalyticsRecorder.h"

namespace Engine::Platform {

namespace {
constexpr const char* Sdk = "product";
}

// The instance belongs to the current application, so one has to exist before this is called.
ProductAnalyticsSdk& ProductAnalyticsSdk::Get() {
    return Core::Application::Current().Global<ProductAnalyticsSdk>();
}

const char* ProductAnalyticsSdk::Name(ResourceFlow f) {
    return f == ResourceFlow::Source ? "source" : "sink";
}

// There is no default case: a status added without a word here would be recorded as "?".
const char* ProductAnalyticsSdk::Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    return "?";
}

const char* ProductAnalyticsSdk::Name(AdAction a) {
    switch (a) {
        case AdAction::Request:
            return "request";
        case AdAction::Loaded:
            return "loaded";
        case AdAction::Show:
            return "show";
        case AdAction::FailedShow:
            return "failedShow";
        case AdAction::RewardReceived:
            return "rewardReceived";
        case AdAction::Clicked:
            return "clicked";
    }
    return "?";
}

void ProductAnalyticsSdk::SetCustomUserId(const std::string& id) {
    userId = id;
    AnalyticsRecorder::Get().Record(Sdk, "setCustomUserId", {{"userId", id}});
}

void ProductAnalyticsSdk::Start() {
    started = true;
    // Carries the id held at this moment, so SetCustomUserId has to come first for its id to
    // appear here.
    AnalyticsRecorder::Get().Record(Sdk, "start", {{"userId", userId}});
    RemoteConfig().Fetch();
}

void ProductAnalyticsSdk::DesignEvent(const std::string& eventId) {
    AnalyticsRecorder::Get().Record(Sdk, "designEvent", {{"eventId", eventId}});
}

// Only this overload writes a "value" key; an event without a value has no such key, rather than a
// zero.
void ProductAnalyticsSdk::DesignEvent(const std::string& eventId, float value) {
    AnalyticsRecorder::Get().Record(Sdk, "designEvent", {{"eventId", eventId}, {"value", value}});
}

void ProductAnalyticsSdk::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
    AnalyticsRecorder::Get().Record(
        Sdk, "resourceEvent",
        {{"flow", Name(flow)}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void ProductAnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                           const std::optional<std::string>& level2) {
    // The second level is left out when unset, not written as null: Start with level1 "w1" alone
    // gives {"status": "start", "level1": "w1"}.
    nlohmann::ordered_json data = {{"status", Name(status)}, {"level1", level1}};
    if (level2) data["level2"] = *level2;
    AnalyticsRecorder::Get().Record(Sdk, "progressionEvent", std::move(data));
}

// The ad type argument is not read; the entry says "rewardedVideo" for any value.
void ProductAnalyticsSdk::AdEvent(AdAction action, AdType, const std::string& sdkName, const std::string& placement) {
    AnalyticsRecorder::Get().Record(
        Sdk, "adEvent",
        {{"action", Name(action)}, {"adType", "rewardedVideo"}, {"sdkName", sdkName}, {"placement", placement}});
}

void ProductAnalyticsSdk::SubscribeAdImpressions() {
    AnalyticsRecorder::Get().Record(Sdk, "subscribeAdImpressions");
    // Every call is recorded, but a live connection is kept as it is, so asking twice does not
    // connect a second handler.
    if (impressions.Connected()) return;
    // The handler captures nothing and looks up the recorder at each payment. The connection is
    // stored in impressions, which the check above relies on.
    impressions = AdMediation::Get().RewardedAdRevenuePaid().Connect([](const std::string& unit, const AdInfo& info) {
        AnalyticsRecorder::Get().Record(Sdk, "adImpression",
                                        {{"adUnit", unit}, {"network", info.networkName}, {"revenue", info.revenue}});
    });
}

}  // namespace Engine::Platform
