/*
 * Moves balances between the bank and two save records, and settles the starting resources.
 * OnCreated has to run first, since it sets the services and the region's record id that SaveState
 * and RestoreState use. RestoreState merges both records, loads them into the bank, and then
 * compares the configured starting amounts with those already given. distributedStartingResources
 * remembers the latter, so a later restore moves only the difference.
 */
#include "Game/Components/BankProvider.h"

#include "Game/Components/SerializedBank.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

void BankProvider::OnCreated() {
    saveGame = Resolve<Abstraction::ISaveGame>();
    regionManager = &Require<Abstraction::IRegionManager>();
    database = &Require<Abstraction::IGameDatabase>();
    // A region with the id "eu" would get the record "eu_bank", which keeps the regions' balances
    // apart.
    regionBankId = regionManager->RegionId().Id() + std::string(RegionBankSuffix);
    // From creation rather than first run, so a charge made by a restore that runs before this
    // component's first frame still brings the save forward. The bank outlives the provider:
    // the connection ends with it.
    chargeHandler = GetModel()->TransactionPerformed().Connect([this](const BankTransaction& t, uint64_t) {
        if (t.Type() != BankTransactionType::Credit && saveGame) saveGame->SaveGame(ChargeSaveDelay);
    });
}

void BankProvider::BeforeOnDestroy() {
    // The handler captures this, so a charge made after the provider is gone would call into a
    // destroyed object.
    chargeHandler.Disconnect();
}

void BankProvider::SaveState() {
    SerializedBank region;
    SerializedBank shared;
    auto& bank = *GetModel();
    // Only the resources the game knows are saved, in the database's order.
    for (auto* resource : database->ResourceDatabase()->AllData()) {
        if (!resource) continue;
        auto& record = resource->IsCrossRegion() ? shared : region;
        // A resource the bank has no entry for is written as 0.
        record.resources.insert_or_assign(resource->Identifier().Hash(), bank.GetResource(resource));
    }
    // These go to the region's record even for resources whose balance is shared, so each region
    // remembers what it has given.
    for (const auto& [hash, amount] : distributedStartingResources)
        region.distributedStartingResources.insert_or_assign(hash, amount);
    if (!saveGame) return;
    saveGame->SaveState(regionBankId, region);
    saveGame->SaveState(std::string(SharedBankId), shared);
}

void BankProvider::RestoreState() {
    BankBalances balances;
    if (saveGame) {
        SerializedBank region;
        if (saveGame->RestoreState(regionBankId, region)) {
            for (const auto& [hash, amount] : region.resources) balances[hash] = amount;
            for (const auto& [hash, amount] : region.distributedStartingResources)
                distributedStartingResources.insert_or_assign(hash, amount);
        }
        // Read second, so where both records hold the same hash, the shared amount replaces the
        // region's.
        SerializedBank shared;
        if (saveGame->RestoreState(std::string(SharedBankId), shared))
            for (const auto& [hash, amount] : shared.resources) balances[hash] = amount;
    }
    // Runs even when nothing was restored, with an empty map. It has to come before the starting
    // resources, because it replaces the whole map and would wipe out their credits.
    Instance()->LoadData(balances);
    if (startingResources)
        for (const auto& entry : startingResources->Resources())
            ValidateStartingResource(entry.Resource(), entry.Value());
}

// With 100 already given, a configured 150 credits 50, 80 charges 20, and 100 moves nothing. A
// resource not yet recorded gets the full amount.
void BankProvider::ValidateStartingResource(Abstraction::IResource* resource, uint64_t amount) {
    if (!resource) return;
    const int32_t hash = resource->Identifier().Hash();
    auto& bank = *GetModel();
    const auto given = distributedStartingResources.find(hash);
    if (given == distributedStartingResources.end()) {
        bank.TryPerformTransaction(BankTransaction(resource, amount, BankTransactionType::Credit,
                                                   TransactionSource::Core, std::string(SourceName), true));
    } else if (given->second < amount) {
        bank.TryPerformTransaction(BankTransaction(resource, amount - given->second, BankTransactionType::Credit,
                                                   TransactionSource::Core, std::string(SourceName), true));
    } else if (given->second > amount) {
        // Refused when the player holds too little; the amount is recorded all the same.
        bank.TryPerformTransaction(BankTransaction(resource, given->second - amount, BankTransactionType::Charge,
                                                   TransactionSource::Core, std::string(SourceName), true));
    }
    // Written after the old amount was compared. Without this entry the next restore would credit
    // the full amount again.
    distributedStartingResources.insert_or_assign(hash, amount);
}

}  // namespace Game::Components
