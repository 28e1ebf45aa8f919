#pragma once
// A classroom's booster, bought once: a tuition multiplier (rewardBonus percent) and a bonus to
// the exam success of the classroom's rank.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Game/Abstraction/BankTransaction.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/Stats/StatModification.h"

namespace Game::Station::Progression {

class StationBooster final : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("boosterName", boosterName)("icon", icon)("cost", cost)("resource", resource)("rewardBonus", rewardBonus)(
            "classSuccessRateBonus", classSuccessRateBonus)("position", position)("visual", visual);
    }

    const std::string& Name() const { return boosterName; }
    Engine::Render::Sprite* Icon() const { return icon; }
    uint32_t Cost() const { return cost; }
    Core::Data::ResourceData* CostResource() const { return resource; }
    // The booster's cell in its classroom; its picture stands at the cell's origin corner.
    Engine::Core::Vec3Int Position() const { return position; }
    // The picture the classroom places there (a BoosterVisual on its root), or null.
    Engine::Assets::ObjectTemplate* Visual() const { return visual; }
    int32_t ExamSuccessRateBonus() const { return classSuccessRateBonus; }
    // The tuition bonus in whole percent, as the data gives it.
    int32_t RewardBonusPercent() const { return rewardBonus; }
    // A Multiply of rewardBonus / 100, made on first use and the same object afterwards.
    Abstraction::IStatModification* RewardBonus() const;
    // The charge of the booster, with the reason className + "_BoosterUnlock".
    Abstraction::BankTransaction GetUnlockBoosterTransaction(const std::string& className) const;

    void SetVisual(Engine::Assets::ObjectTemplate* look) { visual = look; }
    void Set(Core::Data::ResourceData* costResource, uint32_t price, int32_t tuitionPercent, int32_t examBonus) {
        resource = costResource;
        cost = price;
        rewardBonus = tuitionPercent;
        classSuccessRateBonus = examBonus;
    }

private:
    std::string boosterName;
    Engine::Render::Sprite* icon = nullptr;
    uint32_t cost = 0;
    Core::Data::ResourceData* resource = nullptr;
    int32_t rewardBonus = 0;
    int32_t classSuccessRateBonus = 0;
    Engine::Core::Vec3Int position{};
    Engine::Assets::ObjectTemplate* visual = nullptr;
    mutable std::unique_ptr<Core::Stats::StatModification> mod;
};

}  // namespace Game::Station::Progression
