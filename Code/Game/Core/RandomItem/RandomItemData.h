#pragma once
// One row of a weighted random table, kept in data: the item, its reward factor, its weight and
// its chance in percent. The stored chance is what draws use; CalculatePercent derives it from
// the weights for tables that are weighted at run time.
#include <cstdint>
#include <utility>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IRandomItemData.h"

namespace Game::Core::RandomItem {

template <class T>
class RandomItemData final : public Abstraction::IRandomItemData<T> {
public:
    RandomItemData() = default;
    RandomItemData(T reward, float value, int32_t weight, float percentChance = 0)
        : reward(std::move(reward)), value(value), weight(weight), percentChance(percentChance) {}

    template <class V>
    void Fields(V& v) {
        v("reward", reward);
        v("value", value);
        v("weight", weight);
        v("percentChance", percentChance);
    }

    T Item() const override { return reward; }
    float Value() const override { return value; }
    float PercentChance() const override { return percentChance; }
    int32_t Weight() const { return weight; }

    // weight / totalWeight × 100. A total of 0 gives no usable chance (NaN or infinity), so
    // draws never choose the row.
    void CalculatePercent(int32_t totalWeight) {
        percentChance = static_cast<float>(weight) / static_cast<float>(totalWeight) * 100.0f;
    }

private:
    T reward{};
    float value = 0;
    int32_t weight = 0;
    float percentChance = 0;
};

}  // namespace Game::Core::RandomItem
