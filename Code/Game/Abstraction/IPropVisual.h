#pragma once
// A station prop whose visual changes with its level.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IPropVisual {
public:
    static constexpr std::string_view TypeName = "IPropVisual";
    virtual ~IPropVisual() = default;
    // The level.
    virtual Engine::Core::Event<int32_t>& OnVisualChanged() = 0;
};

}  // namespace Game::Abstraction
