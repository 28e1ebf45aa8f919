#pragma once
// One class level worked out from its preset: what it costs, what it credits and what it adds.
#include <cstdint>
#include <string>

#include "Game/Abstraction/BankTransaction.h"
#include "Game/Station/Progression/ClassPropData.h"

namespace Game::Station::Progression {

struct ClassLevel {
    Abstraction::BankTransaction purchaseTransaction{
        nullptr, 0, Abstraction::BankTransactionType::Charge, Abstraction::TransactionSource::Core, {}, true};
    // A credit of 0 for minor levels.
    Abstraction::BankTransaction pointsTransaction{
        nullptr, 0, Abstraction::BankTransactionType::Credit, Abstraction::TransactionSource::Core, {}, true};
    uint32_t rewardBonus = 0;
    int32_t examSuccessRateBonus = 0;
    int32_t classSuccessRatePenalty = 0;
    ClassPropData classPropData;
    std::string upgradeName;
    int32_t levelStart = 0;
    int32_t levelEnd = 0;
    int32_t minorLevel = 0;
    uint32_t majorLevelPointRequirement = 0;
    bool isMajor = false;
};

}  // namespace Game::Station::Progression
