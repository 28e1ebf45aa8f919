#pragma once
// The tutorial.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction {

class ITutorialManager {
public:
    static constexpr std::string_view TypeName = "ITutorialManager";
    virtual ~ITutorialManager() = default;
    // The identifier hash of the finished tutorial.
    virtual Engine::Core::Event<int32_t>& TutorialFinished() = 0;
};

}  // namespace Game::Abstraction
