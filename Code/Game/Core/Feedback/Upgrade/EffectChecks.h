#pragma once
// The data checks of the map effects: the game scene holds each effect pool once (so
// "upgrade_vfx", "unlock_room_vfx" and "unlock_seat_vfx" are registered), the vacuum and the
// prop unlock effect once, and every classroom one upgrade outline over its room-plan rectangle.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataChecker.h"

namespace Game::Core::Feedback::Upgrade {

std::vector<std::string> CheckMapEffects(const Engine::Core::Scene& scene);

void RegisterEffectChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Core::Feedback::Upgrade
