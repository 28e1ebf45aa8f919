/*
 * Describes a mission and acts as the factory for its running form. The definition pays the reward
 * and turns a raw value into an objective's progress, while GetActiveMission makes the object that
 * follows one play of it.
 */
#pragma once
// A mission definition (a data asset).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Render/Sprite.h"
#include "Framework/Abstraction/IHaveIdentifier.h"
#include "Game/Abstraction/Missions/ObjectiveProgression.h"

namespace Framework::Abstraction {
class ISceneControls;
}

namespace Game::Abstraction {
class IBank;
}

namespace Game::Abstraction::Missions {

// Declared only, so a caller of GetActiveMission must include IActiveMission.h: destroying the
// returned unique_ptr needs the complete type.
class IActiveMission;

// Virtual inheritance keeps a single IHaveIdentifier in a class that also reaches it by another
// virtual path.
class IMission : public virtual Framework::Abstraction::IHaveIdentifier {
public:
    static constexpr std::string_view TypeName = "IMission";
    virtual void DistributeReward(IBank* bank, bool doubleReward) = 0;
    virtual ObjectiveProgression GetProgression(float currentValue) = 0;
    // Builds a new running mission, owned by the caller.
    virtual std::unique_ptr<IActiveMission> GetActiveMission(Framework::Abstraction::ISceneControls* sceneControls) = 0;
    virtual bool Enabled() const = 0;
    virtual Engine::Render::Sprite* RewardIcon() const = 0;
    virtual uint32_t RewardValue() const = 0;
    virtual const std::string& NavigationArgument() const = 0;
};

}  // namespace Game::Abstraction::Missions
