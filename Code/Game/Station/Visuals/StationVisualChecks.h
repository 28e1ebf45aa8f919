#pragma once
// Data checks of the station pictures: every plain station has one picture component, every
// construction site one sign, each seat bar pool exists once, and the lazy students' slap
// plays a clip that fires "OnSlap" and "OnFinished"; every teacher look (a controller named
// "Animator.Teacher.<look>") has the states and parameters TeacherVisual drives.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Render/AnimatorController.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

std::vector<std::string> CheckStationVisuals(const Engine::Core::Scene& scene);
// Names the controllers among `controllers` that are teacher looks and lack a state or parameter
// of TeacherVisual's; no teacher look at all is a violation too.
std::vector<std::string> CheckTeacherLooks(const std::vector<Engine::Render::AnimatorController*>& controllers);
void RegisterStationVisualChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
