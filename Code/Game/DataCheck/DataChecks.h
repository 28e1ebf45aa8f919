#pragma once
// The game's data checks: every rule of every feature, and the command-line entry point.
#include <filesystem>
#include <ostream>

#include "Game/DataCheck/DataChecker.h"

namespace Game::DataCheck {

// Registers the rules and leg sources of every feature, in order.
void RegisterGameRules(DataChecker& checker);

// academy --check-data: loads the data below dataRoot, runs every rule and prints each finding.
// 0 when the data passed, 1 with violations, 2 when the data could not be read at all.
int RunDataCheck(const std::filesystem::path& dataRoot, std::ostream& out);

}  // namespace Game::DataCheck
