/*
 * Holds the state of the gold offer and exposes its figures to whoever displays it. The getters
 * return the values of the offer last prepared, which are in place before OfferStarted is raised;
 * AdGoldDelivered follows the claim. The turn counter, the claim count and the time of the last
 * opening together decide what the next refused charge leads to, and only the last two are saved.
 */
#pragma once
// Ad gold: refused gold charges are answered in turn, an offer of two minutes of income for a
// rewarded ad, then the store's gold offers (only for a player holding 100 gems or more), and
// so on. Ad-free players get the gold without an ad but at most two offers until their claims
// cool down, one a minute from an hour after the last offer opened, or the day changes.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/Ads/IRewardAdUser.h"
#include "Game/Abstraction/IAdGold.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Stats/UlongStat.h"

namespace Game::Components {

class AdGold final : public Framework::Core::BaseComponent<Abstraction::IAdGold>,
                     public Abstraction::IAdGold,
                     public Abstraction::ISaveGameEntity,
                     public Abstraction::Ads::IRewardAdUser {
public:
    // Names this feature in the credit, in the offerStarted event and in the call that opens the
    // store.
    static constexpr std::string_view SourceName = "AdGold";
    // Key of the save record; under a changed key, records saved before would not be found.
    static constexpr const char* RecordId = "AdGold";
    static constexpr int32_t CounterMax = 2;
    // Compared with claimGoldCount, and only for players who skip ads.
    static constexpr int32_t FreeUserModalPerDay = 2;
    // Inclusive: 100 gems open the store, 99 do not.
    static constexpr uint64_t StoreGemThreshold = 100;
    static constexpr float OfferMinutes = 2;

    template <class V>
    void Fields(V& v) {
        v.Required("goldResource", goldResource);
        v.Required("gemResource", gemResource);
    }

    Engine::Core::Event<>& AdGoldDelivered() override { return adGoldDelivered; }
    Engine::Core::Event<const std::string&>& OfferStarted() override { return offerStarted; }
    void InjectAdGoldModification(Abstraction::IStatModification* modification) override;
    // Claim credits this same value, so a modification added to the stat reaches both the figure
    // read here and the gold paid out.
    uint64_t AdGoldValue() const override { return goldValue.Value(); }
    // Minutes of income that the whole refused price is worth, not just the missing part; 0 until
    // an offer has been prepared.
    float NeededGoldMinutes() const override { return neededGoldMinutes; }
    float CurrentBalanceGoldMinutes() const override { return currentBalanceGoldMinutes; }
    float OfferedGoldMinutes() const override { return offeredGoldMinutes; }
    Abstraction::Ads::IRewardAd* RewardAd() const override { return rewardAd; }
    std::string_view RewardAdPlacement() const override { return "AdGold"; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 10; }

    // For the developer tools.
    Core::Stats::UlongStat& GoldValue() { return goldValue; }
    float GetGoldMinutes() const { return OfferMinutes; }
    int32_t ClaimGoldCount() const { return claimGoldCount; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnTransactionFailed(const Abstraction::BankTransaction& transaction);
    void OpenOffer(const Abstraction::BankTransaction& transaction);
    void PrepareOffer(const Abstraction::BankTransaction& transaction);
    void OpenStore();
    void Claim();
    void StartCoolDown();
    bool AdsSkipped() const;
    Engine::Core::Routine CoolDown();

    Core::Data::ResourceData* goldResource = nullptr;
    Core::Data::ResourceData* gemResource = nullptr;

    Core::Stats::UlongStat goldValue;
    // At 0 the next refused gold charge leads to an offer, at 1 to the store. It is not saved, so
    // a new component begins with an offer.
    int32_t counter = 0;
    // Raised by Claim only while ads are skipped, and saved as modalCount.
    int32_t claimGoldCount = 0;
    // Stays at MinValue until an offer opens for a player who skips ads, or a record is restored.
    // CoolDown measures its hour from here.
    Engine::Core::DateTime lastModalOpenTime = Engine::Core::DateTime::MinValue();
    float neededGoldMinutes = 0;
    float currentBalanceGoldMinutes = 0;
    float offeredGoldMinutes = 0;

    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::IDateManager* dateManager = nullptr;
    Abstraction::IAdManager* adManager = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IStoreManager* storeManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    // Kept so that StartCoolDown can tell whether the routine is still running.
    Engine::Core::RoutineHandle coolDown;
    Engine::Core::Event<> adGoldDelivered;
    Engine::Core::Event<const std::string&> offerStarted;
    // Cleared in OnDestroyed, because the handlers capture this.
    Engine::Core::Connections connections;
};

}  // namespace Game::Components
