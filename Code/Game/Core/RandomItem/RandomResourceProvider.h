#pragma once
// A weighted table of resource rewards. The drawn factor goes through the reward resolver
// (gold becomes minutes of income, placeholder fragments real fragments), then through the
// reward stat, so modifications added to this provider raise every later draw.
#include <cstdint>
#include <vector>

#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/RandomItem.h"
#include "Game/Core/RandomItem/RandomItemData.h"
#include "Game/Core/RandomItem/RandomItemProviderBase.h"
#include "Game/Core/Stats/UlongStat.h"

namespace Game::Core::RandomItem {

class RandomResourceProvider final : public RandomItemProviderBase<Abstraction::IResource*, uint64_t> {
public:
    using Result = Abstraction::RandomItem<Abstraction::IResource*, uint64_t>;

    explicit RandomResourceProvider(Abstraction::IRewardValue* rewardValue) : rewardValue(rewardValue) {}

    void AddRewardModification(Abstraction::IStatModification* modification);
    const std::vector<Abstraction::IStatModification*>& Modifications() const override {
        return reward.Modifications();
    }

    // Rebuilds a saved result from its resource's identifier hash and its raw factor, with the
    // current income and modifications. False (and the empty result) when no resource has the hash.
    bool TryRestoreReward(int32_t id, float rawValue, Result& result);

    // Keeps rows made for this provider and loads them (the rows LoadItems takes are not owned).
    void AdoptItems(std::vector<RandomItemData<Abstraction::IResource*>> rows);

protected:
    Result GetRewardInternal(const Abstraction::IRandomItemData<Abstraction::IResource*>& row) override;

private:
    Result Resolve(Abstraction::IResource* resource, float factor);

    Abstraction::IRewardValue* rewardValue;
    Stats::UlongStat reward;
    std::vector<RandomItemData<Abstraction::IResource*>> ownedRows;
};

}  // namespace Game::Core::RandomItem
