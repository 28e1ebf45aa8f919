/*
 * Tracks one mission while it is played: it reports progress and completion, and carries its state
 * as text. SaveState returns that text and RestoreState takes it back, so an implementation must
 * keep the two in step.
 */
#pragma once
// The running mission.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Missions/ObjectiveProgression.h"

namespace Game::Abstraction::Missions {

class IMission;

class IActiveMission {
public:
    static constexpr std::string_view TypeName = "IActiveMission";
    // Listeners receive the definition rather than this object, so they need another route to the
    // running mission's index or progress.
    virtual ~IActiveMission() = default;
    // The mission definition.
    virtual Engine::Core::Event<IMission*>& Completed() = 0;
    virtual void Initialize() = 0;
    virtual std::string SaveState() = 0;
    virtual void RestoreState(const std::string& state) = 0;
    virtual IMission* MissionData() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual ObjectiveProgression Progression() const = 0;
    virtual uint32_t Index() const = 0;
    virtual void SetIndex(uint32_t index) = 0;
    virtual const std::string& MissionText() const = 0;
    virtual const std::string& GoalName() const = 0;
    virtual const std::string& ProgressionBarTextSuffix() const = 0;
};

}  // namespace Game::Abstraction::Missions
