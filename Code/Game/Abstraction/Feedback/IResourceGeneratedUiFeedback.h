/*
 * Interface for showing a resource and its count from a world position; unlike the Show of
 * IResourceGeneratedFeedbackManager, this one takes no sound.
 */
#pragma once
// A UI effect for generated resources.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Feedback {

class IResourceGeneratedUiFeedback {
public:
    static constexpr std::string_view TypeName = "IResourceGeneratedUiFeedback";
    virtual ~IResourceGeneratedUiFeedback() = default;
    virtual void Show(Engine::Core::Vec3 worldPosition, IResource* resourceData, uint64_t resourceCount) = 0;
};

}  // namespace Game::Abstraction::Feedback
