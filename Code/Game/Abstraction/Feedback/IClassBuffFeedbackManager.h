#pragma once
// A class buff effect at a position, with a name and an icon.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace Game::Abstraction::Feedback {

class IClassBuffFeedbackManager {
public:
    static constexpr std::string_view TypeName = "IClassBuffFeedbackManager";
    virtual ~IClassBuffFeedbackManager() = default;
    virtual void Show(Engine::Core::Vec3 targetPosition, const std::string& name, Engine::Render::Sprite* icon) = 0;
    virtual Engine::Core::Event<>& OnComplete() = 0;
};

}  // namespace Game::Abstraction::Feedback
