#pragma once
// The current region of the game, whose bank is its own apart from the resources shared
// across regions.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IIdentifier.h"
#include "Game/Abstraction/RegionState.h"

namespace Game::Abstraction {

class IRegionManager {
public:
    static constexpr std::string_view TypeName = "IRegionManager";
    virtual ~IRegionManager() = default;
    virtual Engine::Core::Event<>& RegionStateChanged() = 0;
    virtual const Framework::Abstraction::IIdentifier& RegionId() const = 0;
    virtual const std::string& RegionName() const = 0;
    // Qualified because the member shares the enumeration's name.
    virtual Game::Abstraction::RegionState RegionState() const = 0;
};

}  // namespace Game::Abstraction
