#pragma once
// One shown emotion bubble.
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction::Feedback {

class IStudentEmotionFeedback {
public:
    static constexpr std::string_view TypeName = "IStudentEmotionFeedback";
    virtual ~IStudentEmotionFeedback() = default;
    // Raised once the bubble is back in its pool, whether it expired or was released.
    virtual Engine::Core::Event<>& Finished() = 0;
    virtual void Release() = 0;
};

}  // namespace Game::Abstraction::Feedback
