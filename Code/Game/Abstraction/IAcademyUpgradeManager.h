#pragma once
// The academy-wide upgrades, each giving a stat modification found by identifier.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IIdentifier.h"
#include "Game/Abstraction/IStatModification.h"

namespace Game::Abstraction {

class IAcademyUpgradeManager {
public:
    static constexpr std::string_view TypeName = "IAcademyUpgradeManager";
    virtual ~IAcademyUpgradeManager() = default;
    // The upgrade's name and its new level.
    virtual Engine::Core::Event<const std::string&, int32_t>& LevelUp() = 0;
    virtual Engine::Core::Event<>& CanBuyUpgrade() = 0;
    virtual bool TryGetUpgradeModification(const Framework::Abstraction::IIdentifier& identifier,
                                           IStatModification*& modification) = 0;
    virtual bool IsCanBuyUpgrade() const = 0;
};

}  // namespace Game::Abstraction
