#pragma once
// Allocation-free names of enumeration values.
#include <string>

#include "Game/Abstraction/TransactionSource.h"

namespace Game::Core::Utils {

class CoreExtensions {
public:
    CoreExtensions() = delete;

    // "Shop", "Core", "MiniGames", "Modals" or "SideFeatures"; any other value throws
    // std::out_of_range naming "source".
    static const std::string& ToStringOptimized(Abstraction::TransactionSource source);
};

}  // namespace Game::Core::Utils
