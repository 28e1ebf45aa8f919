/*
 * Turns a configured reward into a bank credit, its amount worked out at the time of the call.
 */
#include "Game/Student/StudentTypeData.h"

namespace Game::Student {

Abstraction::BankTransaction RewardResourceEditor::ToTransaction(Abstraction::IRewardValue& rewardValue,
                                                                 const std::string& source) const {
    // As a float, an amount above 16,777,216 may be rounded.
    const auto value = rewardValue.GetRewardValue(resource, static_cast<float>(amount));
    return Abstraction::BankTransaction(resource, value.Value(), Abstraction::BankTransactionType::Credit,
                                        Abstraction::TransactionSource::Core, source, true);
}

}  // namespace Game::Student
