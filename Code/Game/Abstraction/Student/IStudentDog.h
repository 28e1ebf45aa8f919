/*
 * Links a student to its dog's state, mess chance and cooldown, and to the separate object that
 * draws it. IStudent::Dog leads here and Student leads back.
 */
#pragma once
// A student's dog.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/Student/StudentDogState.h"

namespace Game::Abstraction {
class IDogPoop;
}

namespace Game::Abstraction::Student {

class IStudent;
class IStudentDogVisual;

class IStudentDog {
public:
    static constexpr std::string_view TypeName = "IStudentDog";
    virtual ~IStudentDog() = default;
    // The new mess.
    virtual Engine::Core::Event<IDogPoop*>& Poop() = 0;
    virtual float PoopChance() const = 0;
    virtual int32_t PoopCooldown() const = 0;
    virtual void SetPoopCooldown(int32_t poopCooldown) = 0;
    // Sets all three values in one call; of these, the interface offers a separate setter for the
    // cooldown alone.
    virtual void LoadState(StudentDogState state, float poopChance, int32_t poopCooldown) = 0;
    virtual void DogPooped(IDogPoop* dogPoop) = 0;
    virtual IStudent* Student() const = 0;
    virtual IStudentDogVisual* Visual() const = 0;
    virtual StudentDogState State() const = 0;
};

}  // namespace Game::Abstraction::Student
