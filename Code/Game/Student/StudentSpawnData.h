#pragma once
// The enrolment tuning: the enrolment levels the player buys, the approval tiers that add a
// bonus, the promotions and the resource they are paid with.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Render/Sprite.h"
#include "Game/Abstraction/Student/IStudentSpawnPromotionData.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Student {

// One enrolment level: its price and the students per minute it brings.
struct StudentSpawnUpgrade {
    uint32_t cost = 0;
    float value = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("cost", cost);
        v.Required("value", value);
    }
    uint32_t Cost() const { return cost; }
    float Value() const { return value; }
};

// One approval tier: from a share of positive reviews (percent) a bonus (percent).
struct EvaluationBuffData {
    int32_t evaluationThreshold = 0;
    int32_t bonus = 0;

    template <class V>
    void Fields(V& v) {
        v.Required("evaluationThreshold", evaluationThreshold);
        v.Required("bonus", bonus);
    }
    float EvaluationThreshold() const { return static_cast<float>(evaluationThreshold) / 100.0f; }
    float Bonus() const { return static_cast<float>(bonus) / 100.0f; }
};

// One enrolment promotion. A cost of 0 means it is paid by watching a rewarded ad; the title
// keys the save and is the bank reason of its purchase.
class SpawnPromotionData final : public Abstraction::Student::IStudentSpawnPromotionData {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("title", title);
        v("icon", icon);
        v.Required("cost", cost);
        v.Required("duration", duration);
        v.Required("bonus", bonus);
    }
    const std::string& Title() const override { return title; }
    Engine::Render::Sprite* Icon() const override { return icon; }
    uint32_t Cost() const override { return cost; }
    // Seconds of real time.
    float Duration() const override { return duration; }
    // Percent added to the enrolment rate.
    int32_t Bonus() const override { return bonus; }

private:
    std::string title;
    Engine::Render::Sprite* icon = nullptr;
    uint32_t cost = 0;
    float duration = 0;
    int32_t bonus = 0;
};

class StudentSpawnData final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("levelData", levelData);
        v("evaluationBuffData", evaluationBuffData);
        v.Required("costResource", costResource);
        v("promotions", promotions);
        v("maxFreeAdPromotion", maxFreeAdPromotion);
        v("defaultPromotion", defaultPromotion);
    }

    const std::vector<StudentSpawnUpgrade>& LevelData() const { return levelData; }
    const std::vector<EvaluationBuffData>& EvaluationBuffs() const { return evaluationBuffData; }
    Core::Data::ResourceData* CostResource() const { return costResource; }
    std::vector<SpawnPromotionData>& Promotions() { return promotions; }
    const std::vector<SpawnPromotionData>& Promotions() const { return promotions; }
    uint32_t MaxFreeAdPromotion() const { return maxFreeAdPromotion; }
    // The promotion the enrolment screen selects when it opens.
    int32_t DefaultPromotion() const { return defaultPromotion; }

private:
    std::vector<StudentSpawnUpgrade> levelData;
    std::vector<EvaluationBuffData> evaluationBuffData;
    Core::Data::ResourceData* costResource = nullptr;
    std::vector<SpawnPromotionData> promotions;
    uint32_t maxFreeAdPromotion = 0;
    int32_t defaultPromotion = 0;
};

}  // namespace Game::Student
