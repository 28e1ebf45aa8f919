/*
 * Draws and restored rewards both end in Resolve, which gets a resource and amount from the
 * resolver and runs the amount through the reward stat.
 */
#include "Game/Core/RandomItem/RandomResourceProvider.h"

namespace Game::Core::RandomItem {

using Abstraction::IResource;

void RandomResourceProvider::AddRewardModification(Abstraction::IStatModification* modification) {
    reward.AddValueModification(modification, true);
}

RandomResourceProvider::Result RandomResourceProvider::Resolve(IResource* resource, float factor) {
    const Abstraction::RewardValueResult resolved = rewardValue->GetRewardValue(resource, factor);
    reward.SetValue(resolved.Value());
    // Carries the raw factor beside the final amount, since TryRestoreReward needs the factor to
    // compute the reward again.
    return {resolved.Resource(), reward.Value(), factor};
}

RandomResourceProvider::Result RandomResourceProvider::GetRewardInternal(
    const Abstraction::IRandomItemData<IResource*>& row) {
    return Resolve(row.Item(), row.Value());
}

bool RandomResourceProvider::TryRestoreReward(int32_t id, float rawValue, Result& result) {
    // Cleared first, so both failure returns leave an empty result.
    result = {};
    const auto* database = rewardValue->ResourceDatabase();
    if (!database) return false;
    for (IResource* resource : database->AllData()) {
        if (resource && resource->Identifier().Hash() == id) {
            result = Resolve(resource, rawValue);
            return true;
        }
    }
    return false;
}

void RandomResourceProvider::AdoptItems(std::vector<RandomItemData<IResource*>> rows) {
    // The rows must reach their final storage before their addresses are taken: the loaded items
    // point into ownedRows.
    ownedRows = std::move(rows);
    std::vector<Abstraction::IRandomItemData<IResource*>*> view;
    view.reserve(ownedRows.size());
    for (auto& row : ownedRows) view.push_back(&row);
    LoadItems(view);
}

}  // namespace Game::Core::RandomItem
