/*
 * Pairs a resource with an amount behind a read-only interface; the amount is unsigned, so it
 * cannot express a debt.
 */
#pragma once
// A resource with an amount.
#include <cstdint>
#include <string_view>

#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction {

class IResourceValue {
public:
    static constexpr std::string_view TypeName = "IResourceValue";
    virtual ~IResourceValue() = default;
    virtual IResource* Resource() const = 0;
    virtual uint64_t Value() const = 0;
};

}  // namespace Game::Abstraction
