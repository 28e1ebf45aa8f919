#pragma once
// The data checks of the world feedback: one world and one canvas popup manager, one tap
// manager, one bubble manager and one class buff reveal in the game scene, every station with
// exactly one reward feedback that listens to it, and a picture for each emotion.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataChecker.h"

namespace Game::Feedback {

std::vector<std::string> CheckWorldFeedback(const Engine::Core::Scene& scene);

void RegisterFeedbackChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Feedback
