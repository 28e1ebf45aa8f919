#pragma once
// The data check's rule for the rewarded ads (academy --check-data): every component that pays
// out through a rewarded ad has the placement beside it on its scene object, with the ad unit
// of its placement name. A missing placement leaves its reward unpayable without any error at
// run time. The rule is a function over a built scene and the ad units, so it can be tried on a
// small broken scene.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/Ads/AdUnitData.h"
#include "Game/DataCheck/DataChecker.h"

namespace Game::Ads {

// One line per component whose advert is missing or on the wrong unit, naming the scene file,
// the object and the field.
std::vector<std::string> CheckRewardAdUsers(const Engine::Core::Scene& scene, const std::string& source,
                                            const std::vector<AdUnitData*>& units);

void RegisterAdChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Ads
