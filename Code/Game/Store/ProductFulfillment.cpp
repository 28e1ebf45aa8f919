/*
 * Turns successful store purchases into bank credits and lasting effects. Each purchase event
 * leads to DeliverProduct, which picks a route by the item's category: resources end in
 * DeliverResource, permanent products in the second DeliverProduct, and crates in OpenCrate, which
 * draws rewards and announces them. Permanent products are also noted in productHistory, the only
 * thing saved here; RestoreState applies that list again after a load. The modifications those
 * effects use are owned by this object.
 */
#include "Game/Store/ProductFulfillment.h"

#include <stdexcept>

#include "Engine/Core/Application.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/StoreSaveJson.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::Store {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::ModificationType;
using Abstraction::TransactionSource;
using Abstraction::Station::StationModificationType;
using Engine::Core::Log;

void ProductFulfillment::OnCreated() {
    // Null when there is no store or when the store is not a StoreManager; either way no purchase
    // is listened to, while saving and restoring still work.
    storeManager = dynamic_cast<StoreManager*>(Resolve<Abstraction::IStoreManager>());
    bank = Resolve<Abstraction::IBank>();
    studentStationManager = Resolve<Abstraction::Station::IStudentStationManager>();
    idleTimeManager = Resolve<Abstraction::IIdleTimeManager>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    rewardValue = Resolve<Abstraction::IRewardValue>();
    if (!storeManager) return;  // no store, nothing to deliver
    purchases = storeManager->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* purchase) {
        const auto* item = purchase ? dynamic_cast<const StoreItem*>(purchase->StoreItem()) : nullptr;
        // A missing service throws a FatalError, which the store's guarded raise passes on.
        if (item) DeliverProduct(*item);
    });
}

// This getter and the four after it look a service up again at first use if it was missing in
// OnCreated, so the order in which components are set up matters less. Require makes a service
// that is still missing fatal.
Abstraction::IBank& ProductFulfillment::Bank() {
    if (!bank) bank = &Require<Abstraction::IBank>();
    return *bank;
}
Abstraction::IRewardValue& ProductFulfillment::RewardValue() {
    if (!rewardValue) rewardValue = &Require<Abstraction::IRewardValue>();
    return *rewardValue;
}
Abstraction::ISaveGame& ProductFulfillment::SaveGame() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    return *saveGame;
}
Abstraction::Station::IStudentStationManager& ProductFulfillment::Stations() {
    if (!studentStationManager) studentStationManager = &Require<Abstraction::Station::IStudentStationManager>();
    return *studentStationManager;
}
Abstraction::IIdleTimeManager& ProductFulfillment::IdleTime() {
    if (!idleTimeManager) idleTimeManager = &Require<Abstraction::IIdleTimeManager>();
    return *idleTimeManager;
}

// The category chooses the cast, and an item whose class does not match its category is passed
// over silently. Other delivers nothing because the feature selling it reacts to the purchase
// itself. A category outside the list throws.
void ProductFulfillment::DeliverProduct(const StoreItem& item) {
    const StoreItemData& data = item.Data();
    switch (data.Category()) {
        case StoreCategory::Bundle:
            if (auto* d = dynamic_cast<const BundleStoreItemData*>(&data)) DeliverBundle(*d);
            break;
        case StoreCategory::SupplyCrate:
            if (auto* d = dynamic_cast<const SupplyCrateStoreItemData*>(&data)) OpenCrate(*d);
            break;
        case StoreCategory::Resources:
            if (auto* d = dynamic_cast<const ResourceStoreItemData*>(&data)) DeliverResourceOffer(*d);
            break;
        case StoreCategory::VIP:
            if (auto* d = dynamic_cast<const VipStoreItemData*>(&data)) DeliverVip(*d);
            break;
        case StoreCategory::Other:
            break;
        default:
            throw std::out_of_range("category " + std::to_string(static_cast<int32_t>(data.Category())));
    }
}

// With convert set, the reward value service may replace both the resource and the amount, so the
// null test has to come after it. OpenCrate passes false because its base reward is already
// converted, and a second pass would convert it twice.
void ProductFulfillment::DeliverResource(Abstraction::IResource* resource, uint64_t amount, const std::string& itemId,
                                         bool convert, bool major) {
    if (convert) {
        const Abstraction::RewardValueResult r = RewardValue().GetRewardValue(resource, static_cast<float>(amount));
        resource = r.Resource();
        amount = r.Value();
    }
    if (!resource) {
        Log::Warning("The store item {} would credit a reward without a resource; nothing is credited", itemId);
        return;
    }
    // A refused credit is the bank's to report; the purchase stands.
    Bank().TryPerformTransaction(
        BankTransaction(resource, amount, BankTransactionType::Credit, TransactionSource::Shop, itemId, major));
}

// Resources are credited once and leave no trace in productHistory, whereas products are recorded
// so that a restore can apply them again.
void ProductFulfillment::DeliverBundle(const BundleStoreItemData& bundle) {
    for (const ResourceValue& r : bundle.Resources())
        DeliverResource(r.Resource(), r.Amount(), bundle.ItemId(), true, true);
    for (const ProductValue& p : bundle.Products()) DeliverProduct(bundle.ItemId(), p.StoreProduct(), p.Amount(), true);
}

void ProductFulfillment::DeliverResourceOffer(const ResourceStoreItemData& offer) {
    DeliverResource(offer.Resource(), offer.Amount(), offer.ItemId(), true, true);
}

void ProductFulfillment::DeliverVip(const VipStoreItemData& vip) {
    for (const ProductValue& p : vip.Products()) DeliverProduct(vip.ItemId(), p.StoreProduct(), p.Amount(), true);
}

// Slot 0 is the crate's guaranteed base reward and the remaining slots are random draws. The
// provider is built at the first crate and kept, but its rows are replaced for each crate.
void ProductFulfillment::OpenCrate(const SupplyCrateStoreItemData& crate) {
    if (!randomResourceProvider)
        randomResourceProvider = std::make_unique<Core::RandomItem::RandomResourceProvider>(&RewardValue());
    std::vector<Core::RandomItem::RandomItemData<Abstraction::IResource*>> rows;
    rows.reserve(crate.Rewards().size());
    for (const auto& row : crate.Rewards())
        rows.emplace_back(row.Item(), row.Value(), row.Weight(), row.PercentChance());
    randomResourceProvider->AdoptItems(std::move(rows));

    const float baseValue = static_cast<float>(crate.BaseRewardValue());
    const Abstraction::RewardValueResult base = RewardValue().GetRewardValue(crate.BaseReward(), baseValue);
    // Keeps the converted resource and amount, along with the base value they were worked out
    // from.
    supplyCrateReward[0] = CrateReward(base.Resource(), base.Value(), baseValue);
    for (size_t i = 1; i < supplyCrateReward.size(); ++i)
        supplyCrateReward[i] = randomResourceProvider->GetRandomItem();

    for (const CrateReward& reward : supplyCrateReward) {
        // A draw that found no row is an empty reward: shown as empty, never credited.
        if (!reward.Item()) continue;
        DeliverResource(reward.Item(), reward.Value(), crate.ItemId(), false, false);
    }
    // Raised after the credits, so a listener finds the bank already asked for each of them. The
    // span looks into a member array that the next crate overwrites, so a listener keeping the
    // rewards for later must copy them.
    supplyCrateOpened.Raise(std::span<const CrateReward>(supplyCrateReward));
}

// The vector owns each modification and the caller gets a plain pointer. Growing the vector moves
// only the unique_ptrs, not the objects, so pointers handed out earlier stay valid.
Abstraction::IStatModification* ProductFulfillment::NewModification(const std::string& itemId, ModificationType type,
                                                                    float value) {
    modifications.push_back(std::make_unique<Core::Stats::StatModification>(itemId, type, value));
    return modifications.back().get();
}

// Applies one permanent effect, scaling the amount to suit its product. RemoveAds ignores the
// amount.
void ProductFulfillment::DeliverProduct(const std::string& itemId, StoreProduct product, float amount,
                                        bool saveToHistory) {
    switch (product) {
        case StoreProduct::RemoveAds:
            Require<Abstraction::IAdManager>().EnableSkipAds();
            break;
        case StoreProduct::BoostEarning:
            // The amount is a percentage: 50 gives a multiplier value of 0.5.
            Stations().AddStationModification(StationModificationType::IncomeBoost,
                                              NewModification(itemId, ModificationType::Multiply, amount / 100));
            break;
        case StoreProduct::OfflineTime:
            // Scaled by 60 before it is added to the cap: an amount of 2 adds 120.
            IdleTime().IncreaseIdleTimeCap(NewModification(itemId, ModificationType::Add, amount * 60));
            break;
        case StoreProduct::StudySuccessRate:
            Stations().AddStationModification(StationModificationType::ClassSuccess,
                                              NewModification(itemId, ModificationType::Add, amount));
            break;
        case StoreProduct::AdvancementSuccessRate:
            Stations().AddStationModification(StationModificationType::ExamSuccess,
                                              NewModification(itemId, ModificationType::Add, amount));
            break;
        case StoreProduct::StudyTime:
            // Negative: a shorter study time (20 gives a multiplier of -0.2).
            Stations().AddStationModification(StationModificationType::StudyTime,
                                              NewModification(itemId, ModificationType::Multiply, amount / -100));
            break;
        default:
            throw std::out_of_range("product");
    }
    // Reached only when the effect was applied, since an unknown product throws above. The
    // unscaled amount is stored, so a replay scales it just once: 50 is saved as 50 and gives 0.5
    // again.
    if (saveToHistory) productHistory.push_back({itemId, product, amount});
}

void ProductFulfillment::SaveState() {
    SaveGame().SaveState(RecordId, ProductFulfillmentSaveState{productHistory});
}

// Without a saved record the current history stays as it is.
void ProductFulfillment::RestoreState() {
    ProductFulfillmentSaveState state;
    if (!SaveGame().RestoreState(RecordId, state)) return;
    productHistory = std::move(state.purchasedProducts);
    // Passing false is essential: recording again would double the history and append to the very
    // vector this loop is walking, which can invalidate its iterators.
    for (const PurchasedProduct& p : productHistory) DeliverProduct(p.itemId, p.product, p.value, false);
}

}  // namespace Game::Store
