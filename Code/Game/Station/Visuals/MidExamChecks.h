#pragma once
// Data checks of the mid exam's pictures. The booths hold their seats until their sequence
// ends, so what the sequence plays must be there: the door's states "Open" and "Close", the booth
// dog's "Sniff", "Smile", "Hop", "Idle" and "Poop" with its "Direction" (float) and "IsWalking"
// (bool), and the booth's parts. The prop dogs' area lies on the map and holds more cells than
// there are dogs (a dog takes its next cell before it gives back its own).
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/AnimatorController.h"
#include "Game/Abstraction/MapCell.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

// What a booth's door and dog controllers lack; `booth` names the booth in the messages.
std::vector<std::string> CheckBoothControllers(const std::string& booth, const Engine::Render::AnimatorController* door,
                                               const Engine::Render::AnimatorController* dog);
std::vector<std::string> CheckMidExamVisuals(const Engine::Core::Scene& scene,
                                             const std::unordered_map<Engine::Core::Vec3Int, Abstraction::MapCell>& cells);
void RegisterMidExamChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
