#pragma once
// A resource and an amount written in the data (prices, starting resources, fixed rewards).
#include <cstdint>

#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/IResourceValue.h"
#include "Game/Core/Data/ResourceData.h"

namespace Game::Core::Data {

class ResourceValueEditor final : public Abstraction::IResourceValue {
public:
    template <class V>
    void Fields(V& v) {
        v("resource", resource);
        v("value", value);
    }

    Abstraction::IResource* Resource() const override { return resource; }
    uint64_t Value() const override { return value; }

private:
    ResourceData* resource = nullptr;
    uint64_t value = 0;
};

}  // namespace Game::Core::Data
