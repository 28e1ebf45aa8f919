#pragma once
// An unlock effect at a position with a size.
#include <string_view>

#include "Engine/Core/Math.h"

namespace Game::Abstraction::Feedback {

class IUnlockPropVfxFeedback {
public:
    static constexpr std::string_view TypeName = "IUnlockPropVfxFeedback";
    virtual ~IUnlockPropVfxFeedback() = default;
    virtual void Show(Engine::Core::Vec3 position, Engine::Core::Vec2 size) = 0;
};

}  // namespace Game::Abstraction::Feedback
