#pragma once
// An exam's experience-bonus table: the experience a student type earns per student finishing
// at the exam starts at initialExp and grows level by level. Level 1 is the base and has no
// row; level L (L >= 2) is row L - 2.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Station/Progression/ExamLevel.h"

namespace Game::Station::Progression {

class ExamUpgrade {
public:
    template <class V>
    void Fields(V& v) {
        v("costResource", costResource)("initialExp", initialExp)("levels", levels);
    }

    bool TryGetUpgradeLevel(int32_t level, ExamLevel& examLevel) const;
    int32_t GetMaxUpgradeLevel() const { return static_cast<int32_t>(levels.size()) + 1; }
    // The charge of a level (reason id + "_UpgradeTime"); the bank's answer.
    bool TryUpgradeProcessingTime(Abstraction::IBank& bank, int32_t level, const std::string& id,
                                  ExamLevel& examLevel) const;

    Core::Data::ResourceData* CostResource() const { return costResource; }
    uint32_t InitialExp() const { return initialExp; }
    const std::vector<ExamLevel>& Levels() const { return levels; }

    void Set(Core::Data::ResourceData* cost, uint32_t initial, std::vector<ExamLevel> rows) {
        costResource = cost;
        initialExp = initial;
        levels = std::move(rows);
    }

private:
    Core::Data::ResourceData* costResource = nullptr;
    uint32_t initialExp = 1;
    std::vector<ExamLevel> levels;
};

}  // namespace Game::Station::Progression
