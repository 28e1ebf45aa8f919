#pragma once
// The analytics facade: design, resource, progression and ad events go to the product
// analytics once it has been started with the user id (in the start-up scene; the started flag
// and the user id are process-wide, so the game scene's instance uses that start). In the game
// scene it also runs the batch: every analyticsBatchInterval seconds of game time each
// registered routine sends what it has collected, then an immediate save is asked for.
#include <string>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Framework/Abstraction/IAnalytics.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"

namespace Game::Analytics {

class AnalyticsManager final : public Framework::Core::BaseComponent<Framework::Abstraction::IAnalytics>,
                               public Framework::Abstraction::IAnalytics,
                               public Abstraction::ISaveGameEntity {
public:
    template <class V>
    void Fields(V& v) {
        v("analyticsBatchInterval", analyticsBatchInterval);
    }

    void InitializeSDK(const std::string& userId) override;
    void Initialize() override;
    void RegisterAnalyticsRoutine(Framework::Abstraction::IAnalyticsRoutine* routine) override;
    void TriggerAdRequest(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerAdLoaded(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerAdShow(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerAdFailToShow(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerAdRewardReceived(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerAdClicked(const std::string& adSdkName, const std::string& adUnit) override;
    void TriggerDesignEvent(const std::string& data) override;
    void TriggerDesignEvent(const std::string& data, float elapsed) override;
    void TriggerResourceEvent(const std::string& resourceName, uint64_t value, bool type, const std::string& source,
                              const std::string& reason) override;
    void TriggerProgressionEventStart(const std::string& world, const std::string& message) override;
    void TriggerProgressionEventComplete(const std::string& world, const std::string& message) override;
    void TriggerProgressionEventFail(const std::string& world, const std::string& message) override;

    // Nothing of the facade is saved.
    void SaveState() override {}
    void RestoreState() override {}
    int32_t SaveStatePriority() const override { return 0; }

    // Whether the product analytics has been started in this process, and with which id.
    bool SdkStarted() const;
    const std::string& UserId() const;
    float BatchInterval() const { return analyticsBatchInterval; }

protected:
    void OnEnabled() override;

private:
    struct ProcessState {
        std::string userId;
        bool initialized = false;
    };
    ProcessState& Process() const;
    Engine::Core::Routine Batch(float interval);
    void StartBatch();

    float analyticsBatchInterval = 120;
    std::vector<Framework::Abstraction::IAnalyticsRoutine*> batchRoutines;
    Abstraction::ISaveGame* saveGame = nullptr;
    // Batches asked for before this component was enabled (Initialize may come from a
    // component created earlier in the same scene).
    int pendingBatches = 0;
};

}  // namespace Game::Analytics
