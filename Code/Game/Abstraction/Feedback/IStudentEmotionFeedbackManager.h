#pragma once
// An emotion bubble over a target for a time.
#include <string_view>

#include "Engine/Core/Transform.h"
#include "Game/Abstraction/Student/StudentEmotion.h"

namespace Game::Abstraction::Feedback {

class IStudentEmotionFeedback;

class IStudentEmotionFeedbackManager {
public:
    static constexpr std::string_view TypeName = "IStudentEmotionFeedbackManager";
    virtual ~IStudentEmotionFeedbackManager() = default;
    // A lifetime of 0 takes the manager's default; a negative one keeps the bubble until it is
    // released. The bubble stays the manager's (it returns to a pool).
    virtual IStudentEmotionFeedback* Show(Engine::Core::Transform* target, Student::StudentEmotion emote,
                                          float lifetime) = 0;
};

}  // namespace Game::Abstraction::Feedback
