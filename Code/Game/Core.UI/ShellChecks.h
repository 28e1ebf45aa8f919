#pragma once
// The shell's data rules: every shell layout holds the elements its screen or part looks up, and
// the store's catalogue holds a VIP offer with the offline-time product for the offline earnings
// dialog to offer.
#include <string>
#include <vector>

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Core::UI {

struct LayoutNeeds {
    std::string file;  // below Data/UI
    std::vector<std::string> elements;
};

// The shared parts' layouts, whatever screen places them.
const std::vector<LayoutNeeds>& SharedLayoutNeeds();

void RegisterShellChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Core::UI
