#pragma once
// The data checks of the world feedback: one world and one canvas popup manager, one tap
// manager, one bubble manager and one class buff reveal in the game scene, every station with
// exactly one reward feedback that listens to it, a picture for each emotion, and every world
// text's outline at most a quarter of its size.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataChecker.h"

namespace Game::Feedback {

// The thickest outline a world text may have, as a share of its font size.
constexpr float MaxOutlineShare = 0.25f;

std::vector<std::string> CheckWorldFeedback(const Engine::Core::Scene& scene);

void RegisterFeedbackChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Feedback
