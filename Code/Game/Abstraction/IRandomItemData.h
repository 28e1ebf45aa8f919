#pragma once
// One row of a weighted random table. T is the item as it is passed around: a pointer for
// interface items (IResource*).
#include <string_view>

namespace Game::Abstraction {

template <class T>
class IRandomItemData {
public:
    static constexpr std::string_view TypeName = "IRandomItemData";
    virtual ~IRandomItemData() = default;
    virtual T Item() const = 0;
    // The reward factor (for a resource: what the reward resolver turns into an amount).
    virtual float Value() const = 0;
    virtual float PercentChance() const = 0;
};

}  // namespace Game::Abstraction
