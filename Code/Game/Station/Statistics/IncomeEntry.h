#pragma once
// One station's income over a closed window.
#include <cstdint>
#include <string>

namespace Game::Station::Statistics {

struct IncomeEntry {
    std::string name;
    uint64_t value = 0;
    std::string resourceId;
};

}  // namespace Game::Station::Statistics
