#pragma once
// What students say of the academy (Data/Assets/Evaluation): how many recent reviews are kept
// and the texts a review is drawn from, one list per outcome.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"

namespace Game::AcademyEvaluation {

class EvaluationSettings : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("reviewHistoryCap", reviewHistoryCap)("positiveMessages", positiveMessages)(
            "negativeMessages", negativeMessages)("giveUpMessages", giveUpMessages);
    }

    // Throws Engine::Assets::LoadError for a negative cap.
    void OnLoaded() override;

    int32_t reviewHistoryCap = 10;
    std::vector<std::string> positiveMessages;
    std::vector<std::string> negativeMessages;
    std::vector<std::string> giveUpMessages;
};

}  // namespace Game::AcademyEvaluation
