#pragma once
// A supply crate: a base reward and three draws from its weighted table. While the player
// holds one of its secondary resource (a crate token), buying it costs a token instead.
#include <cstdint>
#include <string>
#include <vector>

#include "Game/Core/RandomItem/RandomItemData.h"
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class SupplyCrateStoreItemData final : public StoreItemData {
public:
    using RewardRow = Core::RandomItem::RandomItemData<Core::Data::ResourceData*>;

    template <class V>
    void Fields(V& v) {
        StoreItemData::Fields(v);
        v("supplyCrateName", supplyCrateName);
        v.Required("baseReward", baseReward);
        v("baseRewardValue", baseRewardValue);
        v("rewards", rewards);
        v("secondaryResource", secondaryResource);
    }

    StoreCategory Category() const override { return StoreCategory::SupplyCrate; }
    const std::string& Name() const { return supplyCrateName; }
    Core::Data::ResourceData* BaseReward() const { return baseReward; }
    uint64_t BaseRewardValue() const { return baseRewardValue; }
    const std::vector<RewardRow>& Rewards() const { return rewards; }
    Core::Data::ResourceData* SecondaryResource() const { return secondaryResource; }

    // Sets each row's chance to its share of the weights, in percent. A tool for authoring:
    // the game draws with the chances the data stores.
    void CalculatePercentage();

private:
    std::string supplyCrateName;
    Core::Data::ResourceData* baseReward = nullptr;
    uint64_t baseRewardValue = 0;
    std::vector<RewardRow> rewards;
    Core::Data::ResourceData* secondaryResource = nullptr;
};

}  // namespace Game::Store
