/*
 * Joins an actor's destinations, its path and its world position, so movement code can work on any
 * walker without knowing its concrete type.
 */
#pragma once
// Anything that walks the map.
#include <string_view>

#include "Engine/Core/Math.h"

namespace Game::Abstraction {

class IActorDestinations;
class IPath;

class IPathAgent {
public:
    static constexpr std::string_view TypeName = "IPathAgent";
    virtual ~IPathAgent() = default;
    virtual IActorDestinations* DestinationQueue() const = 0;
    virtual IPath* Path() const = 0;
    virtual Engine::Core::Vec3 Position() const = 0;
    virtual void SetPosition(Engine::Core::Vec3 position) = 0;
};

}  // namespace Game::Abstraction
