/*
 * Carries what other systems need to know about one student while it walks as a path agent: rank,
 * state, seat, remaining time and route. Most values have a getter and a setter, and rank and
 * disgust level also have change events.
 */
#pragma once
// A student, with a dog from a given rank.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/IPathAgent.h"
#include "Game/Abstraction/Student/StudentState.h"
#include "Game/Abstraction/Student/StudentSubState.h"

namespace Game::Abstraction::Station {
class IStationDirections;
}

namespace Game::Abstraction::Student {

class IStudentDog;

class IStudent : public virtual IPathAgent {
public:
    static constexpr std::string_view TypeName = "IStudent";
    // The new rank.
    virtual Engine::Core::Event<uint32_t>& RankChanged() = 0;
    // The new disgust level.
    virtual Engine::Core::Event<int32_t>& DisgustLevelChanged() = 0;
    virtual int32_t StudentId() const = 0;
    // Unsigned, whereas IStudentType and IStudentStateData return a signed rank. In a mixed
    // comparison a signed -1 would turn into 4294967295, so convert deliberately.
    virtual uint32_t Rank() const = 0;
    virtual void SetRank(uint32_t rank) = 0;
    virtual StudentState State() const = 0;
    // State and sub-state are set by separate calls, so code running between the two can see a new
    // state beside the old sub-state.
    virtual void SetState(StudentState state) = 0;
    virtual StudentSubState SubState() const = 0;
    virtual void SetSubState(StudentSubState subState) = 0;
    virtual const std::string& SubStateMessage() const = 0;
    virtual void SetSubStateMessage(const std::string& subStateMessage) = 0;
    // The full namespace is needed because this member hides the type's name inside the class.
    virtual Engine::Core::Transform* Transform() const = 0;
    virtual float RemainingTime() const = 0;
    virtual void SetRemainingTime(float remainingTime) = 0;
    virtual int32_t SeatIndex() const = 0;
    virtual void SetSeatIndex(int32_t seatIndex) = 0;
    virtual IStudentDog* Dog() const = 0;
    virtual Station::IStationDirections* Directions() const = 0;
    virtual bool ShouldPass() const = 0;
    virtual void SetShouldPass(bool shouldPass) = 0;
    virtual int32_t DisgustLevel() const = 0;
    virtual void SetDisgustLevel(int32_t disgustLevel) = 0;
};

}  // namespace Game::Abstraction::Student
