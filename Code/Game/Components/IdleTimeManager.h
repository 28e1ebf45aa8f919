#pragma once
// Offline earnings: how long the player was away (from the last save at a start, from going to
// the background at a return), turned into gold and doggy-bank gems for the counted minutes
// (at most the cap), offered when the absence is 5 whole minutes or more and paid when claimed:
// the plain amount, or the bonus after the rewarded ad beside this component. A device clock
// set back offers nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/Ads/IRewardAdUser.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDoggyBank.h"
#include "Game/Abstraction/IGameManager.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Components/IdleTimeSettings.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Stats/UintStat.h"
#include "Game/Core/Stats/UlongStat.h"

namespace Game::Components {

class IdleTimeManager final : public Framework::Core::BaseComponent<Abstraction::IIdleTimeManager>,
                              public Abstraction::IIdleTimeManager,
                              public Abstraction::ISaveGameEntity,
                              public Abstraction::Ads::IRewardAdUser {
public:
    static constexpr uint32_t IdleTimeThreshold = 5;
    static constexpr std::string_view SourceName = "OfflineRevenue";
    static constexpr const char* RecordId = "IdleTimeManager";

    template <class V>
    void Fields(V& v) {
        // The settings file below Data with the tuning numbers.
        v.Required("settings", settingsFile);
        v.Required("goldResource", goldResource);
    }

    Engine::Core::Event<>& RewardClaimed() override { return rewardClaimed; }
    Engine::Core::Event<const std::string&>& IdleTimeChanged() override { return idleTimeChanged; }
    void IncreaseIdleTimeCap(Abstraction::IStatModification* modification) override;
    void AddIdleGoldModifier(Abstraction::IStatModification* modification) override;
    void ClaimIdleReward(const std::string& source) override;
    uint32_t IdleDoggyBankGems() const override { return idleDoggyBankGems; }
    uint64_t IdleGold() const override { return idleGold; }
    uint64_t IdleGoldBonus() const override { return idleGoldBonus; }
    uint32_t CurrentIdleTimeMinutes() const override { return currentIdleTimeMinutes; }
    uint32_t MaxIdleTime() const override { return idleTimeCap.Value(); }
    bool RewardAvailable() const override { return rewardAvailable; }
    bool BonusClaimed() const override { return watchedAd; }
    Abstraction::Ads::IRewardAd* RewardAd() const override { return rewardAd; }
    std::string_view RewardAdPlacement() const override { return "OfflineEarnings"; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 10; }

    // Measures the absence up to now; `source` goes with IdleTimeChanged.
    void CalculateIdleTime(const std::string& source);

    // The stats, for the developer tools.
    Core::Stats::UlongStat& GoldValue() { return goldValue; }
    Core::Stats::UintStat& IdleTimeCap() { return idleTimeCap; }
    Engine::Core::DateTime IdleTimeStart() const { return idleTimeStart; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnBackgroundChanged(bool inBackground) override;

private:
    std::string settingsFile;
    IdleTimeSettings settings;
    Core::Data::ResourceData* goldResource = nullptr;

    Core::Stats::UlongStat goldValue;
    Core::Stats::UintStat idleTimeCap;
    Engine::Core::DateTime idleTimeStart = Engine::Core::DateTime::MinValue();
    bool watchedAd = false;
    uint32_t idleDoggyBankGems = 0;
    uint64_t idleGold = 0;
    uint64_t idleGoldBonus = 0;
    uint32_t currentIdleTimeMinutes = 0;
    bool rewardAvailable = false;

    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IDoggyBank* doggyBank = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    Abstraction::IGameManager* gameManager = nullptr;
    Engine::Core::Event<> rewardClaimed;
    Engine::Core::Event<const std::string&> idleTimeChanged;
    Engine::Core::Connection adSuccess;
    Engine::Core::Connection gameInitialized;
};

}  // namespace Game::Components
