#pragma once
// The table of resource rewards that data assets embed: rows name resource assets.
#include <memory>

#include "Game/Abstraction/IRewardValue.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/RandomItem/RandomItemDataTable.h"
#include "Game/Core/RandomItem/RandomResourceProvider.h"

namespace Game::Core::RandomItem {

class RandomResourceDataTable final : public RandomItemDataTable<Data::ResourceData*> {
public:
    // A provider for this resolver, loaded with copies of this table's rows.
    std::unique_ptr<RandomResourceProvider> GetProvider(Abstraction::IRewardValue* rewardValue) const;
};

}  // namespace Game::Core::RandomItem
