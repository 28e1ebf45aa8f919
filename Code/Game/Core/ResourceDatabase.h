#pragma once
// The game's resources, a record inside the game database's fields.
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GenericDatabase.h"

namespace Game::Core {

class ResourceDatabase final : public GenericDatabase<Abstraction::IResource*> {
public:
    template <class V>
    void Fields(V& v) {
        v("resources", resources);
    }

    bool TryGet(const Framework::Abstraction::IIdentifier& identifier, Abstraction::IResource*& result) const override {
        return GenericDatabase::TryGet(identifier, resources, result);
    }
    // The resources in data order.
    const std::vector<Abstraction::IResource*>& AllData() const override;

private:
    std::vector<Data::ResourceData*> resources;
    // The same list seen through the contract; refreshed on every read, which reuses its storage.
    mutable std::vector<Abstraction::IResource*> allData;
};

}  // namespace Game::Core
