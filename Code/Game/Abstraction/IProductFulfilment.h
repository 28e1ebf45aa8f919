/*
 * Announces an opened supply crate with its rewards passed as a span, which owns nothing; a
 * handler that needs them later must copy the elements.
 */
#pragma once
// The delivery of bought products.
#include <cstdint>
#include <span>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/RandomItem.h"

namespace Game::Abstraction {

class IProductFulfilment {
public:
    static constexpr std::string_view TypeName = "IProductFulfilment";
    virtual ~IProductFulfilment() = default;
    // The crate's rewards.
    virtual Engine::Core::Event<std::span<const RandomItem<IResource*, uint64_t>>>& SupplyCrateOpened() = 0;
};

}  // namespace Game::Abstraction
