#pragma once
// The daily free supply crates: a fixed number a day; the first of the day is free, each
// further one costs a rewarded ad, and an ad-free player gets the whole allowance without ads.
// A granted crate is announced with DeliverCrate, after CratesOpened has counted it.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Ads/IRewardAdUser.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IDateManager.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store {

class FreeCrateManager final : public Framework::Core::BaseComponent<>,
                               public Abstraction::IFreeCrateManager,
                               public Abstraction::ISaveGameEntity,
                               public Abstraction::Ads::IRewardAdUser {
public:
    static constexpr const char* RecordId = "FreeCrateManager";

    template <class V>
    void Fields(V& v) {
        v("cratesPerDay", cratesPerDay);
    }

    Engine::Core::Event<>& DeliverCrate() override { return deliverCrate; }
    uint16_t CratesPerDay() const override { return cratesPerDay; }
    uint16_t CratesOpened() const override { return cratesOpened; }
    bool AlwaysFree() const override;
    bool HasFreeCrates() const override;
    Abstraction::Ads::IRewardAd* RewardAd() const override { return rewardAd; }
    std::string_view RewardAdPlacement() const override { return "FreeCrates"; }

    // Called by the store when a free supply crate is bought.
    void PurchaseFreeCrate(const SupplyCrateStoreItemData* crateData);
    // The crate asked for last.
    const SupplyCrateStoreItemData* CurrentCrate() const { return currentCrate; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 1; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Grant();
    Abstraction::IAdManager& Ads() const;

    uint16_t cratesPerDay = 5;
    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IDateManager* dateManager = nullptr;
    mutable Abstraction::IAdManager* adManager = nullptr;
    uint16_t cratesOpened = 0;
    const SupplyCrateStoreItemData* currentCrate = nullptr;
    Engine::Core::Event<> deliverCrate;
    Engine::Core::Connection adSuccess;
    Engine::Core::Connection newDay;
};

}  // namespace Game::Store
