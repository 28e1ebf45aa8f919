#pragma once
// The enrolment's save record.
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/DateTime.h"

namespace Game::Student {

struct StudentSpawnSaveData {
    int32_t level = 0;
    // The title of the running promotion; null when none runs.
    std::optional<std::string> activePromotionName;
    // When the running promotion started (UTC); the minimum date when none runs.
    Engine::Core::DateTime promotionStartTime = Engine::Core::DateTime::MinValue();
    uint16_t freeAdPromotionCounter = 0;

    template <class V>
    void Save(V& v) {
        v("level", level)("activePromotionName", activePromotionName)("promotionStartTime", promotionStartTime)(
            "freeAdPromotionCounter", freeAdPromotionCounter);
    }
};

}  // namespace Game::Student
