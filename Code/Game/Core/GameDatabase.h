#pragma once
// The scene's root of the static data: the gameplay tuning asset and the resource database.
#include <string_view>

#include "Engine/Assets/Fields.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IGameDatabase.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/ResourceDatabase.h"

namespace Game::Core {

class GameDatabase final : public Framework::Core::BaseComponent<Abstraction::IGameDatabase>,
                           public Abstraction::IGameDatabase {
public:
    template <class V>
    void Fields(V& v) {
        v("gameplayData", gameplayData);
        v("resourceDatabase", resourceDatabase);
    }

    // Both contracts look services up the same way: through the scene's registry.
    void* ResolveService(std::string_view contractName) override {
        return BaseComponent<>::ResolveService(contractName);
    }
    using Abstraction::IGameDatabase::Resolve;

    Abstraction::IGameplayData* GameplayData() const override { return gameplayData; }
    Abstraction::IGenericDatabase<Abstraction::IResource*>* ResourceDatabase() const override {
        return &resourceDatabase;
    }

private:
    Data::GameplayData* gameplayData = nullptr;
    // Mutable so the const getter can hand it out; every operation on it is a lookup.
    mutable Core::ResourceDatabase resourceDatabase;
};

}  // namespace Game::Core
