/*
 * Passes game events on to the product analytics and runs a timed batch that collects from
 * registered routines and then saves. A process-wide state holds the user id and the started flag,
 * so InitializeSDK has to come first: until the flag is set, Initialize does nothing and the
 * Trigger methods drop their events. Initialize starts the batch routine, or leaves a count for
 * OnEnabled when the component is not active yet. From then on the routine counts down game time,
 * awaits the registered routines one after another and asks for a save.
 */
#include "Game/Analytics/AnalyticsManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/ProductAnalyticsSdk.h"

namespace Game::Analytics {

using Engine::Core::Application;
using Engine::Core::NextFrame;
using Engine::Platform::AdAction;
using Engine::Platform::AdType;
using Engine::Platform::ProductAnalyticsSdk;
using Engine::Platform::ProgressionStatus;
using Engine::Platform::ResourceFlow;

namespace {
// An empty message means no second level at all, so callers can pass "" and the event carries the
// world alone.
std::optional<std::string> SecondLevel(const std::string& message) {
    if (message.empty()) return std::nullopt;
    return message;
}
}  // namespace

AnalyticsManager::ProcessState& AnalyticsManager::Process() const {
    return Application::Current().Global<ProcessState>();
}

bool AnalyticsManager::SdkStarted() const {
    return Process().initialized;
}
const std::string& AnalyticsManager::UserId() const {
    return Process().userId;
}

// Only the first call in a process takes effect; a later one, even with a different id, returns
// early and keeps the first id.
void AnalyticsManager::InitializeSDK(const std::string& userId) {
    ProcessState& state = Process();
    if (state.initialized) return;
    state.userId = userId;
    auto& sdk = ProductAnalyticsSdk::Get();
    // The id is set before Start so that the service starts with it already known.
    sdk.SetCustomUserId(userId);
    sdk.Start();
    state.initialized = true;
}

void AnalyticsManager::Initialize() {
    // Without a started service there is no batch either, and so no save from here.
    if (!Process().initialized) return;
    ProductAnalyticsSdk::Get().SubscribeAdImpressions();
    saveGame = Resolve<Abstraction::ISaveGame>();
    if (IsActiveAndEnabled())
        StartBatch();
    else
        ++pendingBatches;
    TriggerProgressionEventStart("game initialized", "");
}

void AnalyticsManager::OnEnabled() {
    // Counting down to zero uses up the waiting starts, so enabling the component again does not
    // start another batch.
    for (; pendingBatches > 0; --pendingBatches) StartBatch();
}

void AnalyticsManager::StartBatch() {
    StartRoutine(Batch(analyticsBatchInterval));
}

Engine::Core::Routine AnalyticsManager::Batch(float interval) {
    float remainingTime = interval;
    for (;;) {
        while (remainingTime > 0) {
            // The delta is game time, so the countdown follows the game clock, not the wall clock.
            remainingTime -= Application::Current().GetTime().deltaTime;
            co_await NextFrame{};
        }
        // By index: a routine registered during a batch joins it.
        for (size_t i = 0; i < batchRoutines.size(); ++i) co_await batchRoutines[i]->SendEvents();
        // The countdown restarts in full and the overshoot is dropped: ending at -0.02 s still
        // gives the whole interval next time.
        remainingTime = analyticsBatchInterval;
        // Initialize may have found no save service; it is looked up here at the first batch and
        // kept from then on.
        if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
        saveGame->SaveGame(0);
        // Guarantees one frame between batches. With an interval of 0 the countdown loop is
        // skipped, and this wait keeps the outer loop from spinning within a frame.
        co_await NextFrame{};
    }
}

// Keeps the bare pointer, so the routine must not be null and must stay alive as long as batches
// run. One registered twice is sent twice per batch.
void AnalyticsManager::RegisterAnalyticsRoutine(Framework::Abstraction::IAnalyticsRoutine* routine) {
    batchRoutines.push_back(routine);
}

void AnalyticsManager::TriggerAdRequest(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::Request, AdType::RewardedVideo, adSdkName, adUnit);
}
void AnalyticsManager::TriggerAdLoaded(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::Loaded, AdType::RewardedVideo, adSdkName, adUnit);
}
void AnalyticsManager::TriggerAdShow(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::Show, AdType::RewardedVideo, adSdkName, adUnit);
}
void AnalyticsManager::TriggerAdFailToShow(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::FailedShow, AdType::RewardedVideo, adSdkName, adUnit);
}
void AnalyticsManager::TriggerAdRewardReceived(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::RewardReceived, AdType::RewardedVideo, adSdkName, adUnit);
}
void AnalyticsManager::TriggerAdClicked(const std::string& adSdkName, const std::string& adUnit) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().AdEvent(AdAction::Clicked, AdType::RewardedVideo, adSdkName, adUnit);
}

void AnalyticsManager::TriggerDesignEvent(const std::string& data) {
    if (Process().initialized) ProductAnalyticsSdk::Get().DesignEvent(data);
}

void AnalyticsManager::TriggerDesignEvent(const std::string& data, float elapsed) {
    if (Process().initialized) ProductAnalyticsSdk::Get().DesignEvent(data, elapsed);
}

// A true type reports the amount as gained (Source), false as spent (Sink); an amount of 0 is not
// reported. The value goes out as a float, which is exact only up to 16,777,216: 16,777,217
// arrives as 16,777,216.
void AnalyticsManager::TriggerResourceEvent(const std::string& resourceName, uint64_t value, bool type,
                                            const std::string& source, const std::string& reason) {
    if (value == 0 || !Process().initialized) return;
    ProductAnalyticsSdk::Get().ResourceEvent(type ? ResourceFlow::Source : ResourceFlow::Sink, resourceName,
                                             static_cast<float>(value), source, reason);
}

void AnalyticsManager::TriggerProgressionEventStart(const std::string& world, const std::string& message) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().ProgressionEvent(ProgressionStatus::Start, world, SecondLevel(message));
}
void AnalyticsManager::TriggerProgressionEventComplete(const std::string& world, const std::string& message) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().ProgressionEvent(ProgressionStatus::Complete, world, SecondLevel(message));
}
void AnalyticsManager::TriggerProgressionEventFail(const std::string& world, const std::string& message) {
    if (Process().initialized)
        ProductAnalyticsSdk::Get().ProgressionEvent(ProgressionStatus::Fail, world, SecondLevel(message));
}

}  // namespace Game::Analytics
