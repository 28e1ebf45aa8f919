#pragma once
// One reward level of a student type: the experience it needs and what it pays.
#include <cstdint>
#include <utility>
#include <vector>

#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Student {

struct StudentRankReward {
    uint32_t requiredXp = 0;
    // Resource to amount, one entry per resource, in the order of the reward's data (screens
    // show them in that order, so this is not a hashed map). Resources are not owned.
    std::vector<std::pair<IResource*, uint32_t>> rewards;
};

}  // namespace Game::Abstraction::Student
