/*
 * Prices a teacher's levels in coins and fragments.
 */
#include "Game/Station/Progression/Teacher/TeacherTemplate.h"

namespace Game::Station::Progression::Teacher {

std::pair<uint64_t, uint64_t> TeacherTemplate::GetCost(int32_t level) const {
    if (level < 2) return {cost, fragmentCost};
    const auto steps = static_cast<uint64_t>(level - 1);
    // Widened before multiplying so that 32-bit prices cannot wrap. Cost 100 with step 50 makes
    // level 3 cost 200.
    return {uint64_t{cost} + uint64_t{costStep} * steps, uint64_t{fragmentCost} + uint64_t{fragmentCostStep} * steps};
}

}  // namespace Game::Station::Progression::Teacher
