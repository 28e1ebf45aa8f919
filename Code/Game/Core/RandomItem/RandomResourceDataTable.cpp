#include "Game/Core/RandomItem/RandomResourceDataTable.h"

#include <vector>

namespace Game::Core::RandomItem {

std::unique_ptr<RandomResourceProvider> RandomResourceDataTable::GetProvider(
    Abstraction::IRewardValue* rewardValue) const {
    // The rows name resource assets; the provider draws resources, so it gets rows of its own
    // item type with the same factor, weight and stored chance.
    std::vector<RandomItemData<Abstraction::IResource*>> rows;
    rows.reserve(Items().size());
    for (const auto& row : Items()) rows.emplace_back(row.Item(), row.Value(), row.Weight(), row.PercentChance());
    auto provider = std::make_unique<RandomResourceProvider>(rewardValue);
    provider->AdoptItems(std::move(rows));
    return provider;
}

}  // namespace Game::Core::RandomItem
