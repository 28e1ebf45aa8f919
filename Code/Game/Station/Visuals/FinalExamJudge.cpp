/*
 * Finds the judge's animator when none was set, and fires its pass or fail trigger on request.
 */
#include "Game/Station/Visuals/FinalExamJudge.h"

namespace Game::Station::Visuals {

void FinalExamJudge::OnCreated() {
    if (!animator) animator = GetComponent<Engine::Render::Animator>();
}

void FinalExamJudge::TriggerSign(bool success) {
    if (animator) animator->SetTrigger(success ? PassTrigger : FailTrigger);
}

}  // namespace Game::Station::Visuals
