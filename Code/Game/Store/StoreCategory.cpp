/*
 * Turns a store category into its fixed name and rejects values outside the enum.
 */
#include "Game/Store/StoreCategory.h"

#include <stdexcept>

namespace Game::Store {

// The strings are static, so the returned reference stays valid after the call.
const std::string& StoreCategoryName(StoreCategory category) {
    static const std::string bundle = "Bundle", crate = "SupplyCrate", resources = "Resources", vip = "VIP",
                             other = "Other";
    switch (category) {
        case StoreCategory::Bundle:
            return bundle;
        case StoreCategory::SupplyCrate:
            return crate;
        case StoreCategory::Resources:
            return resources;
        case StoreCategory::VIP:
            return vip;
        case StoreCategory::Other:
            return other;
    }
    // Reached only by a number cast to the enum without matching an enumerator, such as 7.
    throw std::out_of_range("category " + std::to_string(static_cast<int32_t>(category)));
}

}  // namespace Game::Store
