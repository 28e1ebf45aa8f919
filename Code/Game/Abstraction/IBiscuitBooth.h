#pragma once
// The biscuit booth, whose boxes arrive on a timer.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/IStatModification.h"

namespace Game::Abstraction {

class IBiscuitBooth {
public:
    static constexpr std::string_view TypeName = "IBiscuitBooth";
    virtual ~IBiscuitBooth() = default;
    // The boxes claimed.
    virtual Engine::Core::Event<uint16_t>& BiscuitsClaimed() = 0;
    // The box count after the addition; true when the delivery timer added them, false for
    // boxes made up for time away.
    virtual Engine::Core::Event<uint16_t, bool>& BoxesAdded() = 0;
    // The remaining time of the delivery.
    virtual Engine::Core::Event<float>& BoxRoutineStarted() = 0;
    virtual Engine::Core::Event<>& Unlocked() = 0;
    virtual void ClaimBoxes() = 0;
    virtual void AddBiscuitModification(IStatModification* modification) = 0;
    virtual void SetBiscuitBoothPosition(Engine::Core::Vec3 position) = 0;
    virtual bool Focus() = 0;
    virtual void ActivateBoothRoutine(float remainingTime) = 0;
    virtual uint16_t BiscuitsPerBox() const = 0;
    virtual IResource* BiscuitResource() const = 0;
    virtual bool IsUnlocked() const = 0;
};

}  // namespace Game::Abstraction
