/*
 * Pays the configured rewards to the bank as one batch and keeps a flag in the save that this has
 * happened. RestoreState reads the flag and raises openUI while it is false; DistributeReward sets
 * it, and the next SaveState writes it.
 */
#include "Game/Components/PreRegistration.h"

#include <span>

#include "Game/Abstraction/BankTransaction.h"

namespace Game::Components {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

void PreRegistration::OnCreated() {
    bank = Resolve<Abstraction::IBank>();
    saveGame = Resolve<Abstraction::ISaveGame>();
}

void PreRegistration::DistributeReward() {
    // A second claim (the dialog pressed twice) pays nothing more.
    if (rewardDelivered) return;
    std::vector<BankTransaction> credits;
    credits.reserve(rewards.size());
    for (const auto& reward : rewards)
        if (reward.Resource())
            credits.emplace_back(reward.Resource(), reward.Value(), BankTransactionType::Credit,
                                 TransactionSource::Modals, Reason, true);
    if (bank) bank->TryPerformTransaction(std::span<const BankTransaction>(credits));
    rewardDelivered = true;
}

void PreRegistration::SaveState() {
    if (saveGame) saveGame->SaveState(RecordId, rewardDelivered);
}

void PreRegistration::RestoreState() {
    bool saved = false;
    // Without a save service or a record the flag keeps its value, false on a new component, so a
    // first start raises the event too.
    if (saveGame && saveGame->RestoreState(RecordId, saved)) rewardDelivered = saved;
    if (!rewardDelivered) openUI.Raise();
}

}  // namespace Game::Components
