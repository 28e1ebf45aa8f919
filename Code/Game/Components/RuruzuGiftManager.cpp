/*
 * Holds one gift at a time between its loading and its claim. LoadGift fixes the amounts, passing
 * them through rewardValue when there is one, and ClaimGift credits exactly those amounts and
 * empties the component for the next gift. Both raise stateChanged last, after the fields are up
 * to date.
 */
#include "Game/Components/RuruzuGiftManager.h"

#include <span>

#include "Game/Abstraction/BankTransaction.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

void RuruzuGiftManager::OnCreated() {
    bank = Resolve<Abstraction::IBank>();
    rewardValue = Resolve<Abstraction::IRewardValue>();
}

void RuruzuGiftManager::LoadGift(const std::vector<Abstraction::IResourceValue*>& resourceValues) {
    // A gift still waiting to be claimed is neither replaced nor added to.
    if (resourceValues.empty() || giftAvailable) return;
    for (const auto* value : resourceValues) {
        if (!value || !value->Resource()) continue;
        const uint64_t amount =
            rewardValue ? rewardValue->GetRewardValue(value->Resource(), static_cast<float>(value->Value())).Value()
                        : value->Value();
        // currentResource owns the values and currentView points at them; the heap objects stay in
        // place when the vector grows, so earlier pointers remain valid.
        currentResource.push_back(std::make_unique<Core::Data::ResourceValue>(value->Resource(), amount));
        currentView.push_back(currentResource.back().get());
    }
    giftAvailable = true;
    stateChanged.Raise();
}

void RuruzuGiftManager::ClaimGift() {
    if (!giftAvailable) return;
    std::vector<BankTransaction> credits;
    credits.reserve(currentResource.size());
    for (const auto& value : currentResource)
        credits.emplace_back(value->Resource(), value->Value(), BankTransactionType::Credit, TransactionSource::Modals,
                             SourceRuruzu, true);
    if (bank) bank->TryPerformTransaction(std::span<const BankTransaction>(credits));
    // The view goes first, since its pointers lead into the values destroyed next.
    currentView.clear();
    currentResource.clear();
    giftAvailable = false;
    stateChanged.Raise();
}

}  // namespace Game::Components
