/*
 * Declares a component that holds a single income modification and switches its value as a frenzy
 * starts and ends. A request goes out through the reward ad, and the activation itself comes back
 * by the ad's success event. The end time is the shared state: activations move it, the countdown
 * routine measures against it and the save record carries it. The resolved services may be
 * missing, so each one is tested for null before use.
 */
#pragma once
// Gold frenzy: a rewarded ad starts a timed income boost of every paying station, or extends
// the running one up to a maximum of remaining time; activations fill a bar whose gem reward
// is claimed when full. Ad-free players activate without an ad, at most `goldFrenzyTarget`
// times a day. The frenzy runs down in real time (also while the game has lost focus) and is
// measured against UTC, so time spent closed counts against it.
#include <cstdint>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/Ads/IRewardAdUser.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IGoldFrenzy.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Stats/StatModification.h"

namespace Game::Components {

// While isStarted is true, endTime is the UTC end of the run; after a run it returns to the
// minimum value and the modification to 0. The bar stays between 0 and goldFrenzyTarget, on
// activation as well as on restore.
class GoldFrenzy final : public Framework::Core::BaseComponent<Abstraction::IGoldFrenzy>,
                         public Abstraction::IGoldFrenzy,
                         public Abstraction::ISaveGameEntity,
                         public Abstraction::Ads::IRewardAdUser {
public:
    static constexpr std::string_view SourceName = "GoldFrenzy";
    // Saving and restoring share this key, so after a change existing records would no longer be
    // found under it.
    static constexpr const char* RecordId = "GoldFrenzy";
    static constexpr const char* ModificationId = "gold_frenzy";

    template <class V>
    void Fields(V& v) {
        v.Required("gemResource", gemResource);
        v.Required("gemReward", gemReward);
        // Percent of income added while a frenzy runs.
        v.Required("goldBonus", goldBonus);
        v.Required("goldFrenzyDurationInSeconds", goldFrenzyDurationInSeconds);
        // Limits extended and resumed runs only. A fresh start takes the full duration unchecked,
        // so this value should not be below goldFrenzyDurationInSeconds.
        v.Required("goldFrenzyMaxDurationInSeconds", goldFrenzyMaxDurationInSeconds);
        // Serves both as the length of the reward bar and as the daily limit without ads. It has
        // to be above 0: at 0 the empty bar would already count as full.
        v.Required("goldFrenzyTarget", goldFrenzyTarget);
    }

    // The argument is true for a new activation and false for a frenzy resumed from the save.
    Engine::Core::Event<bool>& Started() override { return started; }
    // Raised about once a second during a run, and also at once when an activation extends it.
    Engine::Core::Event<>& Updated() override { return updated; }
    Engine::Core::Event<>& Ended() override { return ended; }
    Engine::Core::Event<>& DurationChanged() override { return durationChanged; }
    Engine::Core::Event<>& RewardAvailable() override { return rewardAvailable; }
    Engine::Core::Event<>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<>& AvailabilityChanged() override { return availabilityChanged; }
    // Only asks for the ad; without a reward ad component nothing happens.
    void ActivateGoldFrenzy() override;
    void ClaimGemReward() override;
    uint64_t GemReward() const override { return gemReward; }
    Engine::Core::DateTime EndTime() const override { return endTime; }
    bool IsStarted() const override { return isStarted; }
    uint16_t RewardProgression() const override { return rewardProgression; }
    uint16_t RewardTarget() const override { return goldFrenzyTarget; }
    // Equality is enough because the bar is held at or below the target.
    bool IsRewardAvailable() const override { return rewardProgression == goldFrenzyTarget; }
    bool CanActivateGoldFrenzy() const override;
    int32_t RemainingSeconds() const override { return remainingSeconds; }
    Abstraction::Ads::IRewardAd* RewardAd() const override { return rewardAd; }
    std::string_view RewardAdPlacement() const override { return "GoldFrenzy"; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    // The settings, for the data check.
    uint16_t GoldBonus() const { return goldBonus; }
    uint16_t DurationInSeconds() const { return goldFrenzyDurationInSeconds; }
    uint16_t MaxDurationInSeconds() const { return goldFrenzyMaxDurationInSeconds; }
    Abstraction::IResource* GemResource() const { return gemResource; }
    const Abstraction::IStatModification& GoldModification() const { return goldModification; }
    uint16_t ActivationCounter() const { return activationCounter; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Activate();
    void OnNewDay();
    void UpdateRemaining();
    bool AdsSkipped() const;
    // The countdown coroutine, started for a new or a resumed run. The seconds set the first end
    // time, while fresh is merely passed on to Started.
    Engine::Core::Routine Run(double seconds, bool fresh);

    Core::Data::ResourceData* gemResource = nullptr;
    uint64_t gemReward = 0;
    uint16_t goldBonus = 0;
    // Sixteen bits hold at most 65535 seconds, a little over 18 hours.
    uint16_t goldFrenzyDurationInSeconds = 0;
    uint16_t goldFrenzyMaxDurationInSeconds = 0;
    uint16_t goldFrenzyTarget = 0;

    // The station manager receives the address of this member, so the object must stay in place
    // while stations use it. The value 0 stands for no boost.
    Core::Stats::StatModification goldModification{ModificationId, Abstraction::ModificationType::Multiply, 0};
    Engine::Core::DateTime endTime = Engine::Core::DateTime::MinValue();
    bool isStarted = false;
    // Signed, because the end may already lie in the past when it is measured, for example after a
    // long pause.
    int32_t remainingSeconds = 0;
    uint16_t rewardProgression = 0;
    // Counts just the activations made while ads are skipped; a new day sets it back to 0.
    uint16_t activationCounter = 0;

    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    Abstraction::IDateManager* dateManager = nullptr;
    Abstraction::IAdManager* adManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Engine::Core::RoutineHandle routine;
    Engine::Core::Event<bool> started;
    Engine::Core::Event<> updated, ended, durationChanged, rewardAvailable, rewardClaimed, availabilityChanged;
    // The handlers capture this, so OnDestroyed clears them before the component goes away.
    Engine::Core::Connections connections;
};

}  // namespace Game::Components
