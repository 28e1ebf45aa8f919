/*
 * Works out class levels from the preset blocks and carries out their purchase. TryGetLevelData
 * turns a level number into a block and a place inside it, then fills a ClassLevel with the costs,
 * bonuses and bank transactions. TryLevelUp buys from that record, and GetTotalUpgradesForLevel
 * gathers the records up to a level. The table itself is never changed here, and the caller keeps
 * the current level.
 */
#include "Game/Station/Progression/ClassUpgrade.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Station/Progression/StationTransactions.h"

namespace Game::Station::Progression {

using Abstraction::BankTransaction;
using Abstraction::BankTransactionType;
using Abstraction::TransactionSource;

bool ClassUpgrade::TryGetLevelData(int32_t level, const std::string& classId, ClassLevel& levelData) const {
    levelData = ClassLevel{};
    const int32_t total = TotalLevel();
    // The breakpoint must be positive because the loop below subtracts it until the level fits in
    // one block.
    if (level > total || level < 1 || majorLevelBreakpoint <= 0) {
        Engine::Core::Log::Warning("The max level for the class is {}, requested level {}", total, level);
        return false;
    }
    int32_t preset = 0, minor = level;
    // Comparing with > keeps a block's last level inside its block: with a breakpoint of 10, level
    // 20 becomes preset 1, minor 10, and level 13 becomes preset 1, minor 3.
    while (minor > majorLevelBreakpoint) {
        ++preset;
        minor -= majorLevelBreakpoint;
    }
    const ClassLevelPreset& p = classLevels[static_cast<size_t>(preset)];
    const bool major = minor == LevelsPerBlock;
    // The first minor level pays no step: a base of 100 and a step of 10 make minor level 3 cost
    // 120. The 64-bit operands keep the product from wrapping at 32 bits.
    const uint64_t cost = major ? p.majorCost : uint64_t{p.baseCost} + uint64_t{p.baseCostStep} * (minor - 1);
    const std::string reason = classId + "_LevelUp";
    levelData.purchaseTransaction =
        BankTransaction(costResource, cost, BankTransactionType::Charge, TransactionSource::Core, reason, true);
    levelData.pointsTransaction = BankTransaction(pointsResource, major ? p.pointsBonus : 0,
                                                  BankTransactionType::Credit, TransactionSource::Core, reason, true);
    levelData.rewardBonus = major ? p.rewardBonus : p.minorLevelRewardBonus;
    levelData.examSuccessRateBonus = major ? p.examSuccessRateBonus : 0;
    levelData.classSuccessRatePenalty = major ? p.classSuccessRatePenalty : 0;
    levelData.classPropData = p.propData;
    levelData.upgradeName = p.upgradeName;
    levelData.levelStart = preset * LevelsPerBlock + 1;
    levelData.levelEnd = preset * LevelsPerBlock + LevelsPerBlock;
    levelData.minorLevel = minor;
    levelData.majorLevelPointRequirement = p.pointRequirement;
    levelData.isMajor = major;
    return true;
}

bool ClassUpgrade::TryLevelUp(int32_t level, Abstraction::IBank& bank, const std::string& classId,
                              ClassLevel& levelData) const {
    // level is the one being bought, not the one held. levelData stays filled even when the points
    // or the charge then fail.
    if (!TryGetLevelData(level, classId, levelData)) return false;
    if (!StationTransactions::HasPoints(bank, pointsResource, levelData.majorLevelPointRequirement)) return false;
    const auto& charge = levelData.purchaseTransaction;
    if (!StationTransactions::Charge(bank, charge.Resource(), charge.Value(), charge.Reason())) return false;
    const auto& points = levelData.pointsTransaction;
    StationTransactions::Credit(bank, points.Resource(), points.Value(), points.Reason());
    return true;
}

std::vector<ClassLevel> ClassUpgrade::GetTotalUpgradesForLevel(int32_t level, const std::string& classId) const {
    std::vector<ClassLevel> out;
    if (level < 2) return out;
    // With 20 levels in the table, asking for level 25 gives 20 entries, for levels 2 to 21, and
    // the last one stays empty.
    const int32_t count = std::min(level - 1, TotalLevel());
    out.resize(static_cast<size_t>(std::max(0, count)));
    for (int32_t i = 0; i < count; ++i) {
        // Levels beyond the table stay empty records; the warning belongs to purchases.
        if (i + 2 <= TotalLevel()) TryGetLevelData(i + 2, classId, out[static_cast<size_t>(i)]);
    }
    return out;
}

}  // namespace Game::Station::Progression
