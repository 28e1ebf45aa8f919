#pragma once
// The local stand-in of the product-analytics service: a custom user id, start, design,
// resource, progression and ad events, impression-level ad revenue from the ad mediation, and
// the remote configuration it serves. Every call goes to the analytics recorder as "product".
// One per application (Get()).
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Platform/RemoteConfigSource.h"

namespace Engine::Platform {

enum class ResourceFlow { Source, Sink };
enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Request, Loaded, Show, FailedShow, RewardReceived, Clicked };
enum class AdType { RewardedVideo };

class ProductAnalyticsSdk {
public:
    static ProductAnalyticsSdk& Get();

    void SetCustomUserId(const std::string& id);
    // Starts the service with the user id set before, and fetches the remote configuration.
    void Start();
    bool IsStarted() const { return started; }
    const std::string& CustomUserId() const { return userId; }

    void DesignEvent(const std::string& eventId);
    void DesignEvent(const std::string& eventId, float value);
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                       const std::string& itemId);
    void ProgressionEvent(ProgressionStatus status, const std::string& level1,
                          const std::optional<std::string>& level2);
    void AdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);
    // From now on every paid impression of the ad mediation is recorded as "adImpression".
    void SubscribeAdImpressions();

    RemoteConfigSource& RemoteConfig() { return RemoteConfigSource::Get(); }

    static const char* Name(ResourceFlow f);
    static const char* Name(ProgressionStatus s);
    static const char* Name(AdAction a);

private:
    std::string userId;
    bool started = false;
    Core::Connection impressions;
};

}  // namespace Engine::Platform
