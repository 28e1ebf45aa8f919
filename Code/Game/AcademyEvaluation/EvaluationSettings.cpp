/*
 * Stops the load of a settings asset with a negative history cap; zero is accepted and keeps no
 * reviews.
 */
#include "Game/AcademyEvaluation/EvaluationSettings.h"

#include "Engine/Assets/LoadError.h"

namespace Game::AcademyEvaluation {

void EvaluationSettings::OnLoaded() {
    if (reviewHistoryCap < 0)
        throw Engine::Assets::LoadError(SourceFile(), AssetName(), "reviewHistoryCap", "must not be negative");
}

}  // namespace Game::AcademyEvaluation
