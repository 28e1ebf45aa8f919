#pragma once
// How much of the academy map is open.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IMapProgression {
public:
    static constexpr std::string_view TypeName = "IMapProgression";
    virtual ~IMapProgression() = default;
    // The restored progression.
    virtual Engine::Core::Event<uint32_t>& DataLoaded() = 0;
    // The new progression.
    virtual Engine::Core::Event<uint32_t>& MapProgressionChanged() = 0;
    virtual uint32_t Progression() const = 0;
};

}  // namespace Game::Abstraction
