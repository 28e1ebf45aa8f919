#pragma once
// Draws a row of a weighted random table by its stored percentage: a float roll between 0 and
// 100 (both ends included) picks the first row whose running sum of percentages is at least the
// roll. Rows whose chances are not numbers never match.
#include <span>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Game/Abstraction/IRandomItemData.h"
#include "Game/Abstraction/IRandomItemProvider.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/RandomItem.h"

namespace Game::Core::RandomItem {

template <class T, class T2>
class RandomItemProviderBase : public Abstraction::IRandomItemProvider<T, T2> {
public:
    void LoadItems(std::span<Abstraction::IRandomItemData<T>* const> rewardData) override {
        items.assign(rewardData.begin(), rewardData.end());
    }

    Abstraction::RandomItem<T, T2> GetRandomItem() override {
        if (items.empty()) {
            Engine::Core::Log::Error("Random Item Provider Is Empty!");
            return {};
        }
        const float roll = Engine::Core::Application::Current().Random().Range(0.0f, 100.0f);
        float sum = 0;
        for (const Abstraction::IRandomItemData<T>* row : items) {
            sum += row->PercentChance();
            if (roll <= sum) return GetRewardInternal(*row);
        }
        // The text names the cup game, but every table logs it.
        Engine::Core::Log::Error("Failed To Get Cup Hut Reward!");
        return {};
    }

    virtual const std::vector<Abstraction::IStatModification*>& Modifications() const = 0;

protected:
    // Turns the chosen row into the result.
    virtual Abstraction::RandomItem<T, T2> GetRewardInternal(const Abstraction::IRandomItemData<T>& row) = 0;

    std::vector<Abstraction::IRandomItemData<T>*> items;
};

}  // namespace Game::Core::RandomItem
