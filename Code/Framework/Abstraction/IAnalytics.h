/*
 * Declares the contract for reporting ad, design, resource and progression events; it holds no
 * state. The ad calls share one argument order, SDK name then ad unit, and both are plain strings,
 * so the compiler cannot catch a swap. Periodic senders join through RegisterAnalyticsRoutine.
 */
#pragma once
// The analytics facade.
#include <cstdint>
#include <string>
#include <string_view>

#include "Framework/Abstraction/IAnalyticsRoutine.h"

namespace Framework::Abstraction {

class IAnalytics {
public:
    static constexpr std::string_view TypeName = "IAnalytics";
    virtual ~IAnalytics() = default;
    virtual void InitializeSDK(const std::string& userId) = 0;
    virtual void Initialize() = 0;
    // Takes a raw pointer, so the signature itself transfers no ownership.
    virtual void RegisterAnalyticsRoutine(IAnalyticsRoutine* routine) = 0;
    virtual void TriggerAdRequest(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerAdLoaded(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerAdShow(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerAdFailToShow(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerAdRewardReceived(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerAdClicked(const std::string& adSdkName, const std::string& adUnit) = 0;
    virtual void TriggerDesignEvent(const std::string& data) = 0;
    virtual void TriggerDesignEvent(const std::string& data, float elapsed) = 0;
    // The amount is unsigned, so a negative argument would wrap: -1 arrives as
    // 18446744073709551615. Pass the magnitude here.
    virtual void TriggerResourceEvent(const std::string& resourceName, uint64_t value, bool type,
                                      const std::string& source, const std::string& reason) = 0;
    virtual void TriggerProgressionEventStart(const std::string& world, const std::string& message) = 0;
    virtual void TriggerProgressionEventComplete(const std::string& world, const std::string& message) = 0;
    virtual void TriggerProgressionEventFail(const std::string& world, const std::string& message) = 0;
};

}  // namespace Framework::Abstraction
