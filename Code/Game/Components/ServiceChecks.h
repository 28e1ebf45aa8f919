#pragma once
// The data check's rules for the game services (academy --check-data): the converter's items
// (one per resource, never gold or gems, each costing something), the gold frenzy's durations
// (0 < duration <= maximum < one hour, as its countdown shows minutes and seconds) and target,
// the reward value's base gold (the income of an academy that earns nothing yet, which the ad
// gold offer divides by), and the settings' links, each of a form the settings would open.
// The rules are a function over a built scene, so they can be tried on a small broken one.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataChecker.h"

namespace Game::Components {

// (rule, message) for every violation, naming the scene file, the object and the field.
std::vector<std::pair<std::string, std::string>> CheckServices(const Engine::Core::Scene& scene,
                                                               const std::string& source,
                                                               const std::filesystem::path& dataRoot);

void RegisterServiceChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Components
