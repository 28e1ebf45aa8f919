/*
 * Turns refused bank charges into an offer to buy the missing amounts with gems. The two failure
 * handlers work out the shortfalls, AddShortfall collects them with their price, and
 * conversionStartedEvent announces the offer. It then ends in EndConversion, reached either
 * through a paid PerformResourceConversion or by a direct call. The flag conversionStarted guards
 * the whole path, so the list and the price belong to a single offer.
 */
#include "Game/Components/ResourceConvertor.h"

#include "Engine/Core/Convert.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Components/BankShortfall.h"
#include "Game/Core/Utils/CoreExtensions.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

using Engine::Core::SaturatingAdd;
using Engine::Core::SaturatingMultiply;

void ResourceConvertor::OnCreated() {
    bank = Resolve<Abstraction::IBank>();
    if (!bank) return;
    connections += bank->TransactionFailed().Connect(
        [this](const BankTransaction& transaction) { OnTransactionFailed(transaction); });
    connections += bank->TransactionsFailed().Connect(
        [this](std::span<const BankTransaction> failing) { OnTransactionsFailed(failing); });
}

void ResourceConvertor::OnDestroyed() { connections.Clear(); }

bool ResourceConvertor::AddShortfall(Abstraction::IResource* resource, uint64_t shortfall) {
    if (!resource || shortfall == 0) return false;
    bool added = false;
    for (const auto& item : conversionItems) {
        if (!item.Resource || !item.Resource->Identifier().Equals(resource->Identifier())) continue;
        // A shortfall of 70 at a Cost of 2 adds 140 gems to the price.
        resourcesToConvert.emplace_back(item.Resource, shortfall);
        // Past 2^64 - 1 gems the price stays there: the bank refuses it, and the offer stays open.
        conversionCost = SaturatingAdd(conversionCost, SaturatingMultiply(uint64_t{item.Cost}, shortfall));
        added = true;
    }
    return added;
}

void ResourceConvertor::OnTransactionFailed(const BankTransaction& transaction) {
    // Only a charge can lack funds, so a refused credit opens no offer.
    if (conversionStarted || !bank || transaction.Type() != BankTransactionType::Charge) return;
    const uint64_t balance = bank->GetResource(transaction.Resource());
    // A charge the balance covers was refused for some other reason. Returning here also keeps the
    // unsigned subtraction below from wrapping; a charge of 100 against 30 gives 70.
    if (transaction.Value() <= balance) return;
    if (!AddShortfall(transaction.Resource(), transaction.Value() - balance)) return;
    // Set before the event, so listeners already find the offer open.
    conversionStarted = true;
    conversionStartedEvent.Raise(Core::Utils::CoreExtensions::ToStringOptimized(transaction.Source()));
}

void ResourceConvertor::OnTransactionsFailed(std::span<const BankTransaction> failing) {
    if (conversionStarted || !bank || failing.empty()) return;
    // The failing charges of one resource are taken from its balance one after the other, so
    // two of them that fail together lack what both miss, not each its own difference.
    bool added = false;
    // AddShortfall stands left of the || so that it runs for each resource; the other way round,
    // the first success would skip the rest.
    for (const auto& [resource, missing] : BankShortfall::Of(*bank, failing))
        added = AddShortfall(resource, missing) || added;
    conversionReason = failing.back().Reason();
    if (!added) return;
    conversionStarted = true;
    conversionStartedEvent.Raise(conversionReason);
}

void ResourceConvertor::PerformResourceConversion() {
    if (!conversionStarted || !bank || !gemResource) return;
    // The gems are charged before anything is credited. On a refusal the list and the price stay
    // as they are, so the buy can be tried again.
    if (!bank->TryPerformTransaction(BankTransaction(gemResource, conversionCost, BankTransactionType::Charge,
                                                     TransactionSource::Modals, SourceName, true)))
        return;
    std::vector<BankTransaction> credits;
    credits.reserve(resourcesToConvert.size());
    for (const auto& [resource, amount] : resourcesToConvert)
        credits.emplace_back(resource, amount, BankTransactionType::Credit, TransactionSource::Modals, SourceName, true);
    bank->TryPerformTransaction(std::span<const BankTransaction>(credits));
    conversionSuccess = true;
    EndConversion();
}

void ResourceConvertor::EndConversion() {
    resourcesToConvert.clear();
    conversionCost = 0;
    conversionStarted = false;
    // The offer is cleared before the event, so listeners see an empty list and a cost of 0. The
    // success flag is passed on first and reset afterwards; an end without a buy reports false.
    conversionEnded.Raise(conversionSuccess);
    conversionSuccess = false;
}

}  // namespace Game::Components
