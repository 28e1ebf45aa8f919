#pragma once
// A weighted random table that draws one item.
#include <span>
#include <string_view>

#include "Game/Abstraction/IRandomItemData.h"
#include "Game/Abstraction/RandomItem.h"

namespace Game::Abstraction {

template <class T, class T2>
class IRandomItemProvider {
public:
    static constexpr std::string_view TypeName = "IRandomItemProvider";
    virtual ~IRandomItemProvider() = default;
    // Replaces the rows. The rows are not copied: they must outlive the provider's draws.
    virtual void LoadItems(std::span<IRandomItemData<T>* const> rewardData) = 0;
    virtual RandomItem<T, T2> GetRandomItem() = 0;
};

}  // namespace Game::Abstraction
