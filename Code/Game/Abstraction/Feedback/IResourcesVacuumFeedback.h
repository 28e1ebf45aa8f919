#pragma once
// Resource particles that fly from a world point to a UI element.
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/UI/Document.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Abstraction::Feedback {

class IResourcesVacuumFeedback {
public:
    static constexpr std::string_view TypeName = "IResourcesVacuumFeedback";
    virtual ~IResourcesVacuumFeedback() = default;
    virtual void Spawn(IResource* resourceData, Engine::UI::Element* destinationElement, Engine::Core::Vec3 origin) = 0;
    virtual float ParticleDuration() const = 0;
};

}  // namespace Game::Abstraction::Feedback
