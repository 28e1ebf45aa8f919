#pragma once
// Allocation-free names of enumeration values.
#include <cstdint>
#include <string>

namespace Game::Abstraction {
// Declared here without its values, so this file does not depend on the bank's contracts.
enum class TransactionSource : int32_t;
}  // namespace Game::Abstraction

namespace Game::Core::Utils {

class CoreExtensions {
public:
    CoreExtensions() = delete;

    // "Shop", "Core", "MiniGames", "Modals" or "SideFeatures"; any other value throws
    // std::out_of_range naming "source".
    static const std::string& ToStringOptimized(Abstraction::TransactionSource source);
};

}  // namespace Game::Core::Utils
