#pragma once
// The rows of a weighted random table as a data asset embeds them.
#include <cstdint>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Core/RandomItem/RandomItemData.h"

namespace Game::Core::RandomItem {

template <class T>
class RandomItemDataTable {
public:
    template <class V>
    void Fields(V& v) {
        v("items", items);
    }

    const std::vector<RandomItemData<T>>& Items() const { return items; }
    std::vector<RandomItemData<T>>& MutableItems() { return items; }

    // Sets every row's chance from the weights. The shipped tables keep their stored chances;
    // this serves tools and tables built in code.
    void CalculatePercent() {
        int32_t total = 0;
        for (const auto& row : items) total += row.Weight();
        for (auto& row : items) row.CalculatePercent(total);
    }

private:
    std::vector<RandomItemData<T>> items;
};

}  // namespace Game::Core::RandomItem
