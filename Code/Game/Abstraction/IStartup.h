#pragma once
// The start-up scene's bootstrap, reporting its progress.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class IStartup {
public:
    static constexpr std::string_view TypeName = "IStartup";
    virtual ~IStartup() = default;
    // Percent of the start-up.
    virtual Engine::Core::Event<int32_t>& ProgressionChanged() = 0;
};

}  // namespace Game::Abstraction
