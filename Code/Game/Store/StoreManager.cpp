/*
 * Builds the run-time catalogue, applies remote discounts to it and carries out purchases.
 * Initialize comes first: it connects the events, builds the catalogue and then applies the
 * configured discount. BuyItem splits by currency, and each successful path ends in
 * HandleItemPurchase, which counts the purchase and tells the listeners; a free crate gets there
 * through the free-crate manager's delivery event. A standard exception inside BuyItem is logged
 * with the trail of open steps and raised as purchaseFailed.
 */
#include "Game/Store/StoreManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Store/FakeCoupon.h"
#include "Game/Store/FreeCrateManager.h"
#include "Game/Store/SuccessfulPurchase.h"
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;
using Engine::Core::Log;

// A step that an exception leaves stays on the list, so the handler that catches it sees where
// the purchase failed; the outermost step clears the list however it ends.
struct StoreManager::Step {
    // Storing the current exception count, rather than testing for zero later, lets a step opened
    // while another exception is already unwinding still close normally.
    Step(StoreManager& owner, const char* name)
        : store(owner), depth(owner.steps.size()), exceptions(std::uncaught_exceptions()) {
        store.steps.push_back(name);
    }
    ~Step() {
        // A changed count means an exception is leaving this scope, so the name stays. Cutting
        // back to depth instead of removing one name also drops what inner steps left: a failure
        // three steps deep leaves three names until the outermost step, at depth 0, clears them.
        if (depth == 0 || std::uncaught_exceptions() == exceptions) store.steps.resize(depth);
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    StoreManager& store;
    const size_t depth;
    const int exceptions;
};

// Joins the names outermost first, for example "BuyItem > PurchaseResourceItem >
// HandleItemPurchase".
std::string StoreManager::StepTrace() const {
    std::string trace;
    for (const char* step : steps) {
        if (!trace.empty()) trace += " > ";
        trace += step;
    }
    return trace;
}

// Looks the bank up on first need if Initialize did not find one; SaveGame below does the same.
Abstraction::IBank& StoreManager::Bank() {
    if (!bank) bank = &Require<Abstraction::IBank>();
    return *bank;
}

Abstraction::ISaveGame& StoreManager::SaveGame() {
    if (!saveGame) saveGame = &Require<Abstraction::ISaveGame>();
    return *saveGame;
}

Engine::Core::Routine StoreManager::Initialize() {
    // A second call ends here, so the events are connected and the catalogue is built only once.
    if (initializationState != StoreInitializationState::Uninitialized) co_return;
    Log::Info("Initializing Store");
    initializationState = StoreInitializationState::Initializing;
    bank = Resolve<Abstraction::IBank>();
    saveGame = Resolve<Abstraction::ISaveGame>();
    remoteConfig = &Require<Abstraction::IRemoteConfig>();
    configUpdated = remoteConfig->ConfigUpdated().Connect([this] { RemoteConfigOnConfigUpdated(); });
    if (freeCrateManager)
        crateDelivered = freeCrateManager->DeliverCrate().Connect([this] { FreeCrateManagerOnDeliverCrate(); });
    else
        Log::Error("The store has no free-crate manager: free supply crates cannot be delivered");
    // Must come before the discount, which is applied to the items that exist at that moment.
    BuildCatalogue();
    int32_t discount = 0;
    // If the configuration is not ready yet, its update event brings the discount later.
    if (remoteConfig->IsReady() && remoteConfig->TryGetValue(DiscountKey, discount)) ActivateDiscount(discount);
    initializationState = StoreInitializationState::Initialized;
    // Raised after the state is set, so listeners already see an initialized store.
    initializationStateChanged.Raise();
}

void StoreManager::BuildCatalogue() {
    itemsByCategory.clear();
    // Gives every category a list, so one without offers is present but empty.
    for (StoreCategory c : {StoreCategory::Bundle, StoreCategory::SupplyCrate, StoreCategory::Resources,
                            StoreCategory::VIP, StoreCategory::Other})
        itemsByCategory[c];
    for (StoreItemData* data : storeItemData) {
        if (!data) continue;
        if (itemsById.count(data->ItemId())) {
            Log::Error("The store item id {} repeats in the catalogue ({}); the later entry is left out",
                       data->ItemId(), data->AssetName());
            continue;
        }
        // Allocated singly, so the raw pointers kept in both lookup maps and in the links survive
        // the growth of storeItems.
        auto item = std::make_unique<StoreItem>(*data);
        if (data->Currency() == StoreItemCurrency::Fiat) {
            if (data->CurrencyCode().empty())
                Log::Warning("The store item {} is priced in money but has no currency code", data->ItemId());
            item->LoadPrice({data->FiatPrice(), data->CurrencyCode()});
            // A variant without a currency code takes the entry's own.
            for (const ProductDiscountVariant& v : data->DiscountVariants())
                item->AddDiscountVariant(
                    v.Discount(), {v.Price(), v.CurrencyCode().empty() ? data->CurrencyCode() : v.CurrencyCode()});
        }
        itemsById.emplace(data->ItemId(), item.get());
        itemsByCategory[data->Category()].push_back(item.get());
        storeItems.push_back(std::move(item));
    }
    // Links are checked here, once, so a purchase never stops half-way on a missing entry.
    for (const auto& item : storeItems) {
        // Needs the finished id map, since a link may point to an entry that stands later in the
        // data.
        std::vector<StoreItem*> linked;
        for (const StoreItemData* l : item->Data().LinkedItems()) {
            StoreItem* target = l ? FindItem(l->ItemId()) : nullptr;
            if (!target) {
                Log::Error("The store item {} links {}, which is not in the catalogue; the link is dropped", item->Id(),
                           l ? l->ItemId() : std::string("nothing"));
                continue;
            }
            linked.push_back(target);
        }
        item->SetLinkedItems(std::move(linked));
    }
}

StoreItem* StoreManager::FindItem(const std::string& itemId) const {
    auto it = itemsById.find(itemId);
    return it == itemsById.end() ? nullptr : it->second;
}

bool StoreManager::TryGetStoreItem(const std::string& itemId, Abstraction::IStoreItem*& storeItem) {
    storeItem = FindItem(itemId);
    return storeItem != nullptr;
}

Abstraction::IFreeCrateManager* StoreManager::FreeCrateManager() const {
    return freeCrateManager;
}

void StoreManager::RemoteConfigOnConfigUpdated() {
    int32_t discount = 0;
    // When the key is missing, the discount already active stays.
    if (remoteConfig && remoteConfig->TryGetValue(DiscountKey, discount)) ActivateDiscount(discount);
}

void StoreManager::ActivateDiscount(int32_t discount) {
    // The same value again raises no event, so repeated configuration updates do not disturb the
    // listeners.
    if (discount == maxDiscount) return;
    maxDiscount = discount;
    for (const auto& item : storeItems) item->ActivateDiscount(discount);
    discountStateChanged.Raise();
}

// Does nothing before the store is initialized. Otherwise an unknown id or a standard exception
// from a purchase path reaches the caller as a purchaseFailed event, not as an exception.
void StoreManager::BuyItem(const std::string& requestedId, const std::string& requestedCart) {
    if (!Initialized()) return;
    // Copies: a listener may change what the caller's references point to.
    const std::string itemId = requestedId;
    Log::Info("Purchase attempt for {}", itemId);
    // Opened outside the try block so that it is still alive in the handlers; inside, it would end
    // before StepTrace is read and clear the list.
    const Step step(*this, "BuyItem");
    try {
        StoreItem* item = FindItem(itemId);
        if (!item) throw std::invalid_argument("The store has no item with the id " + itemId);
        // Kept in a member because HandleItemPurchase is also reached through the crate delivery
        // event, which carries no cart.
        cartType = requestedCart;
        switch (item->Data().Currency()) {
            case StoreItemCurrency::Free:
                PurchaseFreeItem(*item);
                break;
            case StoreItemCurrency::Fiat:
                HandleItemPurchase(*item);
                break;
            case StoreItemCurrency::Resource:
                PurchaseResourceItem(*item);
                break;
            default:
                throw std::out_of_range("currency " + std::to_string(static_cast<int32_t>(item->Data().Currency())));
        }
    } catch (const Engine::Core::FatalError&) {
        // Fatal errors go on to the caller instead of being reported as a failed purchase.
        throw;
    } catch (const std::exception& e) {
        Log::Error("Purchase Failed, Message:{}, Stack Trace:{}, Source:StoreManager", e.what(), StepTrace());
        purchaseFailed.Raise(itemId, std::string(e.what()));
    }
}

// A free crate is only handed to the free-crate manager here. It is counted and announced when the
// manager raises its delivery event; other free offers complete at once.
void StoreManager::PurchaseFreeItem(StoreItem& item) {
    const Step step(*this, "PurchaseFreeItem");
    if (item.Data().Category() == StoreCategory::SupplyCrate) {
        auto* crate = dynamic_cast<SupplyCrateStoreItemData*>(&item.Data());
        if (!freeCrateManager) throw std::logic_error("the store has no free-crate manager");
        if (crate) freeCrateManager->PurchaseFreeCrate(crate);
        return;
    }
    HandleItemPurchase(item);
}

// Finishes a free crate purchase: the manager's current crate is matched by id to its catalogue
// entry, which then takes the common path.
void StoreManager::FreeCrateManagerOnDeliverCrate() {
    const Step step(*this, "FreeCrateManagerOnDeliverCrate");
    const SupplyCrateStoreItemData* crate = freeCrateManager ? freeCrateManager->CurrentCrate() : nullptr;
    StoreItem* item = crate ? FindItem(crate->ItemId()) : nullptr;
    if (!item) {
        Log::Error("A free crate was delivered that the catalogue does not hold");
        return;
    }
    HandleItemPurchase(*item);
}

void StoreManager::PurchaseResourceItem(StoreItem& item) {
    const Step step(*this, "PurchaseResourceItem");
    const StoreItemData& data = item.Data();
    Abstraction::IResource* resource = data.PriceResource();
    uint64_t amount = data.Price();
    switch (data.Category()) {
        case StoreCategory::Bundle:
        case StoreCategory::Resources:
        case StoreCategory::VIP:
        case StoreCategory::Other:
            break;
        case StoreCategory::SupplyCrate:
            if (const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(&data)) {
                Abstraction::IResource* token = crate->SecondaryResource();
                // One token replaces the whole price: a crate priced at 300 of a resource costs 1
                // token if the bank holds one, and the 300 otherwise.
                if (token && Bank().GetResource(token) >= 1) {
                    resource = token;
                    amount = 1;
                }
            }
            break;
        default:
            throw std::out_of_range("category " + std::to_string(static_cast<int32_t>(data.Category())));
    }
    // Checked before the charge, so an entry without a price resource takes nothing from the bank.
    if (!resource) throw std::invalid_argument("The store item " + data.ItemId() + " has no price resource");
    const BankTransaction charge(resource, amount, BankTransactionType::Charge, TransactionSource::Shop, data.ItemId(),
                                 true);
    // The charge must succeed before anything is delivered. A refusal is an ordinary outcome,
    // raised as a failure without an exception or an error in the log.
    if (Bank().TryPerformTransaction(charge))
        HandleItemPurchase(item);
    else
        purchaseFailed.Raise(data.ItemId(), std::string(InsufficientFunds));
}

// The common end of every purchase path; by now the price has been settled.
void StoreManager::HandleItemPurchase(StoreItem& item) {
    const Step step(*this, "HandleItemPurchase");
    // Counted before the event, so listeners that ask for the purchase limit see this purchase
    // included.
    item.AddPurchase();
    for (StoreItem* linked : item.LinkedItems()) linked->AddPurchase();
    if (!purchaseSuccess.Empty()) {
        // Lives only for the duration of the event, so listeners must copy what they need and not
        // keep the pointer.
        SuccessfulPurchase purchase(&item, cartType);
        // Each listener on its own: one that fails must not keep the others (the purchase
        // history among them) from hearing of the purchase.
        purchaseSuccess.RaiseReporting(
            [this](const std::exception* e, size_t index, size_t count) {
                // The index starts at 0 and is logged from 1: index 0 of 3 reads "listener 1 of
                // 3".
                Log::Error(
                    "Error occured while invoking purchase success event. Error:{}, Stack Trace:{} > "
                    "PurchaseSuccess listener {} of {}, Source:StoreManager",
                    e ? e->what() : "an unknown error", StepTrace(), index + 1, count);
            },
            static_cast<Abstraction::IStorePurchase*>(&purchase));
    }
    // Money purchases request a save at once, after the listeners, so that the receipt and
    // delivered goods they recorded can be part of it.
    if (item.Data().Currency() == StoreItemCurrency::Fiat) SaveGame().SaveGame(0);
}

// A request made before the store is initialized, or while nobody listens, is dropped and not
// repeated later.
void StoreManager::OpenStoreUI(const std::string& source, const Engine::Core::AnyObject& arg) {
    if (Initialized() && !openUI.Empty()) openUI.Raise(source, arg);
}

void StoreManager::TestCoupon(float bonus) {
    // Kept, as screens may hold on to the coupon they were shown.
    coupons.push_back(std::make_unique<FakeCoupon>(bonus));
    couponStateChanged.Raise(static_cast<Abstraction::IStoreCoupon*>(coupons.back().get()));
}

// Both handlers capture this, so they must be disconnected before the manager goes away.
void StoreManager::OnDestroyed() {
    configUpdated.Disconnect();
    crateDelivered.Disconnect();
}

}  // namespace Game::Store
