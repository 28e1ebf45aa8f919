#pragma once
// Small stand-ins shared by the game-core tests.
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Random.h"
#include "Game/RegisterTypes.h"
#include "Game/Support/FakeResource.h"

namespace CoreTests {

// The resource and the list database are shared with the other game tests.
using GameTestSupport::FakeResource;
using GameTestSupport::ListDatabase;

// A random source that hands out chosen 24-bit steps of the float draw: step b of
// Range(0, 100) is 100 * b / (2^24 - 1), so step 0 rolls 0 and step 2^24 - 1 rolls 100.
// Running out of steps is a test failure (a draw that should not have happened).
class ScriptedRandom final : public Engine::Core::IRandom {
public:
    static constexpr uint32_t MaxStep = 16777215;
    explicit ScriptedRandom(std::initializer_list<uint32_t> steps) : steps(steps) {}
    void Push(uint32_t step) { steps.push_back(step); }
    uint64_t NextU64() override {
        if (steps.empty()) throw std::logic_error("unexpected random draw");
        const uint64_t step = steps.front();
        steps.pop_front();
        return step << 40;
    }

private:
    std::deque<uint32_t> steps;
};

// Loads assets from JSON text, as the game loads its data folder.
inline std::unique_ptr<Engine::Assets::AssetDatabase> LoadAssets(std::string_view json) {
    Game::RegisterTypes();
    auto assets = std::make_unique<Engine::Assets::AssetDatabase>();
    assets->LoadText(json, "test.json");
    assets->Resolve();
    return assets;
}

}  // namespace CoreTests
