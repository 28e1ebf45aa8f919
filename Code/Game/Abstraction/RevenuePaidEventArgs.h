#pragma once
// The revenue of one shown ad.
#include <string>

namespace Game::Abstraction {

struct RevenuePaidEventArgs {
    double revenue = 0;
    std::string platform;
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
};

}  // namespace Game::Abstraction
