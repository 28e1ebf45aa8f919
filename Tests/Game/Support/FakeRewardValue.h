#pragma once
// The reward valuation as a fixed rate: a reward of factor f is worth f * perFactor of its
// resource (or of `substitute`, when a test sets one). It counts the valuations and looks
// resources up in a list the test fills.
#include <cstdint>

#include "Engine/Core/Convert.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Support/FakeResource.h"

namespace GameTestSupport {

class FakeRewardValue : public Framework::Core::BaseComponent<Game::Abstraction::IRewardValue>,
                        public Game::Abstraction::IRewardValue {
public:
    float perFactor = 100;
    Game::Abstraction::IResource* substitute = nullptr;
    int calls = 0;
    mutable ListDatabase database;

    Game::Abstraction::RewardValueResult GetRewardValue(Game::Abstraction::IResource* resource, float value) override {
        ++calls;
        return {substitute ? substitute : resource, Engine::Core::SaturatingCast<uint64_t>(value * perFactor)};
    }
    Game::Abstraction::IGenericDatabase<Game::Abstraction::IResource*>* ResourceDatabase() const override {
        return &database;
    }
};

}  // namespace GameTestSupport
