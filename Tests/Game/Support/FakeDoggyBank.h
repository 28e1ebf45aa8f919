/*
 * Gives code under test a doggy bank whose answers don't depend on what was done to it. Additions
 * go into a list and nowhere else: after AddToDoggyBank(50, "x") the list holds that pair, while
 * StoredGems still returns 0 and BalanceChanged has not been raised.
 */
#pragma once
// A doggy bank at level 1 that stays empty and records what is added to it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IDoggyBank.h"

namespace GameTestSupport {

class FakeDoggyBank : public Framework::Core::BaseComponent<Game::Abstraction::IDoggyBank>,
                      public Game::Abstraction::IDoggyBank {
public:
    std::vector<std::pair<uint64_t, std::string>> added;  // amount and source of every AddToDoggyBank
    uint64_t gemValue = 0;  // what any purchase would add
    Engine::Core::Event<uint64_t> broken;
    Engine::Core::Event<uint64_t, const std::string&> balanceChanged;

    Engine::Core::Event<uint64_t>& DoggyBankBroken() override { return broken; }
    Engine::Core::Event<uint64_t, const std::string&>& BalanceChanged() override { return balanceChanged; }
    void Initialize() override {}
    // Breaking has no effect and raises nothing, so a test that needs the reaction to it raises
    // `broken` with an amount of its choice.
    void BreakDoggyBank() override {}
    void AddToDoggyBank(uint64_t amount, const std::string& source) override { added.emplace_back(amount, source); }
    // The item is never looked at, so null gets the same answer as a real one.
    uint64_t GetGemValueForPurchase(Game::Abstraction::IStoreItem*) override { return gemValue; }
    uint64_t Capacity() const override { return 0; }
    uint16_t CurrentLevel() const override { return 1; }
    bool IsMaxLevel() const override { return false; }
    uint16_t CurrentSubLevel() const override { return 0; }
    uint64_t StoredGems() const override { return 0; }
    Game::Abstraction::IStoreItem* DoggyBankStoreItem() const override { return nullptr; }
};

}  // namespace GameTestSupport
