/*
 * Turns a transaction source into its name through a table built on the first call; later calls
 * return references into that table, so no string is made for them.
 */
#include "Game/Core/Utils/CoreExtensions.h"

#include <array>
#include <stdexcept>

#include "Game/Core/Constants.h"

namespace Game::Core::Utils {

const std::string& CoreExtensions::ToStringOptimized(Abstraction::TransactionSource source) {
    // In the order of the values Shop = 0 to SideFeatures = 4.
    static const std::array<std::string, 5> names = {Constants::SourceShop, Constants::SourceCore,
                                                     Constants::SourceMiniGames, Constants::SourceModals,
                                                     Constants::SourceSideFeatures};
    const auto index = static_cast<int32_t>(source);
    // The signed index is tested at both ends, so a source cast from -1 or 5 throws instead of
    // reading outside the table.
    if (index < 0 || index >= static_cast<int32_t>(names.size()))
        throw std::out_of_range("source: undefined transaction source " + std::to_string(index));
    return names[static_cast<size_t>(index)];
}

}  // namespace Game::Core::Utils
