#pragma once
// Small stand-ins shared by the game-core tests.
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Random.h"
#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/GenericDatabase.h"
#include "Game/RegisterTypes.h"

namespace CoreTests {

// A resource made in code; only the identifier matters to the code under test.
class FakeResource final : public Game::Abstraction::IResource {
public:
    explicit FakeResource(std::string id) : identifier(id), name(std::move(id)) {}
    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    Engine::Render::Sprite* Icon() const override { return nullptr; }
    Engine::Render::Sprite* IconDisabled() const override { return nullptr; }
    Engine::Core::Color TextColor() const override { return {}; }
    Engine::Core::Color TextOutlineColor() const override { return {}; }
    bool IsCrossRegion() const override { return false; }

private:
    Framework::Core::Identifier identifier;
    std::string name;
};

// A database over a list the test controls, so it can tell a cache hit from a walk.
class ListDatabase final : public Game::Core::GenericDatabase<Game::Abstraction::IResource*> {
public:
    bool TryGet(const Framework::Abstraction::IIdentifier& identifier,
                Game::Abstraction::IResource*& result) const override {
        return GenericDatabase::TryGet(identifier, list, result);
    }
    const std::vector<Game::Abstraction::IResource*>& AllData() const override { return list; }
    std::vector<Game::Abstraction::IResource*> list;
};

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
