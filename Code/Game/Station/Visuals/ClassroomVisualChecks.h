#pragma once
// Data checks of the classroom pictures: at most ten class presets (the pictures keep props for
// ten major levels); props for every major level a classroom can reach; the teacher's positions
// and the booster's cell inside the room and clear of its seats, queue and paths; the booster's
// and teachers' templates carrying the pictures the classroom makes of them.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/World/Grid.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

std::vector<std::string> CheckClassroomVisuals(const Engine::Core::Scene& scene, const Engine::World::Grid* grid);
void RegisterClassroomVisualChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
