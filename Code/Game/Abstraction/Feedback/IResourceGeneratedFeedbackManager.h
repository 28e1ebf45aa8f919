#pragma once
// A world effect for resources generated at a position, with a sound.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Framework/Abstraction/SfxEnum.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Feedback {

class IResourceGeneratedFeedbackManager {
public:
    static constexpr std::string_view TypeName = "IResourceGeneratedFeedbackManager";
    virtual ~IResourceGeneratedFeedbackManager() = default;
    virtual void Show(Engine::Core::Vec3 position, IResource* resourceData, uint64_t resourceCount,
                      Framework::Abstraction::SfxEnum playSfx) = 0;
};

}  // namespace Game::Abstraction::Feedback
