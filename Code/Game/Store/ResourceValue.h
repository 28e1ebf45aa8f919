#pragma once
// A resource and an amount inside a store entry (the store's own record, distinct from the
// core data's run-time resource value).
#include <cstdint>

#include "Engine/Assets/Fields.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Store {

class ResourceValue {
public:
    ResourceValue() = default;
    ResourceValue(Core::Data::ResourceData* resource, uint64_t amount) : resourceData(resource), amount(amount) {}

    template <class V>
    void Fields(V& v) {
        v.Required("resourceData", resourceData);
        v.Required("amount", amount);
    }

    Abstraction::IResource* Resource() const { return resourceData; }
    uint64_t Amount() const { return amount; }

private:
    Core::Data::ResourceData* resourceData = nullptr;
    uint64_t amount = 0;
};

}  // namespace Game::Store
