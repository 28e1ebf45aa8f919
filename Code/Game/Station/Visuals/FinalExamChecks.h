#pragma once
// Data checks of the final exam's lanes, which hold their seats until their animations end:
// each lane has 2 to 6 phase cells (the phases and the exit spot), an animation player whose
// controller has every state the walk plays, each with an "AnimationEnded" event (the idle
// too: a passed throw leaves it playing, and Follow restarts it), and bubbles it can name; each
// lane's judge template has the triggers "Pass" and "Fail". On the shipped map each lane's
// cells lie in its room and its legs join: seat to the lane's start, phase to phase, to the exit
// spot and on to the room's exit path.
#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataCheckContext.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

class FinalExamVisual;

std::vector<std::string> CheckFinalExamLanes(const Engine::Core::Scene& scene);
// The legs of every lane of the station's picture, and the lane cells outside the room.
std::vector<DataCheck::Leg> FinalExamLaneLegs(const FinalExamVisual& visual, std::vector<std::string>& outside);
void RegisterFinalExamChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
