#pragma once
// A resource made in code, and a resource database over a list the test controls.
#include <string>
#include <utility>
#include <vector>

#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/GenericDatabase.h"

namespace GameTestSupport {

// Only the identifier (which is also every name) and the cross-region flag matter to the code
// under test.
class FakeResource final : public Game::Abstraction::IResource {
public:
    explicit FakeResource(std::string id, bool crossRegion = false)
        : identifier(id), name(std::move(id)), crossRegion(crossRegion) {}
    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }
    const std::string& Name() const override { return name; }
    const std::string& SimpleName() const override { return name; }
    const std::string& Description() const override { return name; }
    Engine::Render::Sprite* Icon() const override { return icon; }
    Engine::Render::Sprite* IconDisabled() const override { return nullptr; }
    Engine::Core::Color TextColor() const override { return {}; }
    Engine::Core::Color TextOutlineColor() const override { return {}; }
    bool IsCrossRegion() const override { return crossRegion; }

    Engine::Render::Sprite* icon = nullptr;

private:
    Framework::Core::Identifier identifier;
    std::string name;
    bool crossRegion;
};

// The database's look-up over `list`, so a test can tell a cache hit from a walk.
class ListDatabase final : public Game::Core::GenericDatabase<Game::Abstraction::IResource*> {
public:
    bool TryGet(const Framework::Abstraction::IIdentifier& identifier,
                Game::Abstraction::IResource*& result) const override {
        return GenericDatabase::TryGet(identifier, list, result);
    }
    const std::vector<Game::Abstraction::IResource*>& AllData() const override { return list; }
    std::vector<Game::Abstraction::IResource*> list;
};

}  // namespace GameTestSupport
