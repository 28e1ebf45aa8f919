/*
 * Runs a cup game whose progress reaches listeners through events, while its rewards, next start
 * time and availability are read back through const getters. The availability event carries no
 * value, so a handler calls IsAvailable to learn the new state.
 */
#pragma once
// The cup-guessing game.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/RandomItem.h"

namespace Game::Abstraction {

class ICupHut {
public:
    static constexpr std::string_view TypeName = "ICupHut";
    virtual ~ICupHut() = default;
    virtual void Focus(const std::string& source) = 0;
    virtual void AddRewardModification(IStatModification* modification) = 0;
    virtual void ResetTimer() = 0;
    // The source text.
    virtual Engine::Core::Event<const std::string&>& GameStarted() = 0;
    virtual Engine::Core::Event<>& CountdownFinished() = 0;
    virtual Engine::Core::Event<>& CupHutAvailabilityChanged() = 0;
    // The cup index.
    virtual Engine::Core::Event<int32_t>& CupSelected() = 0;
    // Returned by reference, so copy the list if it must stay unchanged while the game goes on.
    virtual const std::vector<RandomItem<IResource*, uint64_t>>& CurrentRewards() const = 0;
    // A point in time, not a remaining duration; a countdown has to subtract the current time.
    virtual Engine::Core::DateTime NextGameTime() const = 0;
    virtual bool IsAvailable() const = 0;
};

}  // namespace Game::Abstraction
