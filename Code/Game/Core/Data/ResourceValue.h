#pragma once
// A resource and an amount made at run time.
#include <cstdint>

#include "Game/Abstraction/IResourceValue.h"

namespace Game::Core::Data {

class ResourceValue final : public Abstraction::IResourceValue {
public:
    ResourceValue() = default;
    ResourceValue(Abstraction::IResource* resource, uint64_t value) : resource(resource), value(value) {}

    Abstraction::IResource* Resource() const override { return resource; }
    uint64_t Value() const override { return value; }

private:
    Abstraction::IResource* resource = nullptr;
    uint64_t value = 0;
};

}  // namespace Game::Core::Data
