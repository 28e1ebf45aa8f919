#pragma once
// Delivers what a purchase means: resources into the bank, supply crates opened (a base
// reward and three weighted draws), and permanent effects applied (ad-free mode, income boost,
// longer offline earnings, better success chances, shorter study time). The effects bought are
// saved and applied again at every restore; resources and crates stay in the bank's record.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IProductFulfilment.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/ISaveGame.h"
#include "Game/Abstraction/ISaveGameEntity.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Core/RandomItem/RandomResourceProvider.h"
#include "Game/Core/Stats/StatModification.h"
#include "Game/Store/PurchasedProduct.h"
#include "Game/Store/StoreItem.h"

namespace Game::Store {

class StoreManager;
class BundleStoreItemData;
class ResourceStoreItemData;
class SupplyCrateStoreItemData;
class VipStoreItemData;

class ProductFulfillment final : public Framework::Core::BaseComponent<Abstraction::IProductFulfilment>,
                                 public Abstraction::IProductFulfilment,
                                 public Abstraction::ISaveGameEntity {
public:
    using CrateReward = Abstraction::RandomItem<Abstraction::IResource*, uint64_t>;
    static constexpr const char* RecordId = "ProductFulfillment";

    template <class V>
    void Fields(V&) {}

    Engine::Core::Event<std::span<const CrateReward>>& SupplyCrateOpened() override { return supplyCrateOpened; }

    void SaveState() override;
    void RestoreState() override;
    int32_t SaveStatePriority() const override { return 0; }

    // Delivers a bought entry by its category.
    void DeliverProduct(const StoreItem& item);
    // Applies one permanent effect; with saveToHistory it is also kept for the save.
    void DeliverProduct(const std::string& itemId, StoreProduct product, float amount, bool saveToHistory);

    const std::vector<PurchasedProduct>& ProductHistory() const { return productHistory; }
    // The rewards of the last crate opened: the base reward first, then the three draws.
    const std::array<CrateReward, 4>& LastCrateRewards() const { return supplyCrateReward; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { purchases.Disconnect(); }

private:
    void DeliverResource(Abstraction::IResource* resource, uint64_t amount, const std::string& itemId, bool convert,
                         bool major);
    void DeliverBundle(const BundleStoreItemData& bundle);
    void DeliverResourceOffer(const ResourceStoreItemData& offer);
    void DeliverVip(const VipStoreItemData& vip);
    void OpenCrate(const SupplyCrateStoreItemData& crate);
    Abstraction::IStatModification* NewModification(const std::string& itemId, Abstraction::ModificationType type,
                                                    float value);

    Abstraction::IBank& Bank();
    Abstraction::IRewardValue& RewardValue();
    Abstraction::ISaveGame& SaveGame();
    Abstraction::Station::IStudentStationManager& Stations();
    Abstraction::IIdleTimeManager& IdleTime();

    StoreManager* storeManager = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::Station::IStudentStationManager* studentStationManager = nullptr;
    Abstraction::IIdleTimeManager* idleTimeManager = nullptr;
    Abstraction::ISaveGame* saveGame = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    std::unique_ptr<Core::RandomItem::RandomResourceProvider> randomResourceProvider;
    std::array<CrateReward, 4> supplyCrateReward{};
    std::vector<PurchasedProduct> productHistory;
    // The modifications handed to stats must live as long as the stats: this component's life.
    std::vector<std::unique_ptr<Core::Stats::StatModification>> modifications;
    Engine::Core::Event<std::span<const CrateReward>> supplyCrateOpened;
    Engine::Core::Connection purchases;
};

}  // namespace Game::Store
