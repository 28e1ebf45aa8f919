/*
 * Holds the current mission and lets callers complete it or navigate to it. Both actions take no
 * argument and concern whichever mission is active. ActiveMissionStateChanged carries nothing, so
 * listeners fetch ActiveMission again instead of keeping an old pointer.
 */
#pragma once
// The mission service.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Abstraction::Missions {

class IActiveMission;
class IMission;

class IMissionManager {
public:
    static constexpr std::string_view TypeName = "IMissionManager";
    virtual ~IMissionManager() = default;
    virtual Engine::Core::Event<>& ActiveMissionStateChanged() = 0;
    // The mission and the active mission's index.
    virtual Engine::Core::Event<IMission*, uint32_t>& MissionClaimed() = 0;
    virtual void CompleteActiveMission() = 0;
    virtual void GoToMission() = 0;
    virtual IActiveMission* ActiveMission() const = 0;
    virtual Ads::IRewardAd* RewardAd() const = 0;
};

}  // namespace Game::Abstraction::Missions
