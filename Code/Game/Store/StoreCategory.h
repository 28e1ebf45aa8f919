#pragma once
// The sections of the store a catalogue entry belongs to.
#include <cstdint>
#include <string>

namespace Game::Store {

enum class StoreCategory : int32_t { Bundle = 0, SupplyCrate = 1, Resources = 2, VIP = 3, Other = 99 };

// "Bundle", "SupplyCrate", "Resources", "VIP" or "Other"; any other value throws
// std::out_of_range naming "category".
const std::string& StoreCategoryName(StoreCategory category);

}  // namespace Game::Store
