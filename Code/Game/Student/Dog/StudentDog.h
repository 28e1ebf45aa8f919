#pragma once
// The logical half of a student's dog: whether it may make mess yet (from rank 7 on), its
// chance of mess in percent, the cell steps left before its next mess, and the Poop event
// through which the student's picture plays the mess animation. The dog-mess logic decides
// when a mess happens and tells the dog.
#include <cstdint>
#include <optional>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IDogPoop.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"

namespace Game::Student::Dog {

class StudentDog final : public Abstraction::Student::IStudentDog {
public:
    // The rank from which a dog makes mess.
    static constexpr uint32_t ActiveRank = 7;

    explicit StudentDog(Abstraction::Student::IStudent& student) : student(&student) {}
    ~StudentDog() override;
    StudentDog(const StudentDog&) = delete;
    StudentDog& operator=(const StudentDog&) = delete;

    Engine::Core::Event<Abstraction::IDogPoop*>& Poop() override { return poop; }
    float PoopChance() const override { return poopChance; }
    void SetPoopChance(float chance) { poopChance = chance; }
    int32_t PoopCooldown() const override { return poopCooldown; }
    void SetPoopCooldown(int32_t cooldown) override { poopCooldown = cooldown; }
    // With None the dog becomes Active at once for a student of rank 7 or more, else at the
    // first rank change to 7 or more; it keeps at most one such wait.
    void LoadState(Abstraction::Student::StudentDogState state, float chance, int32_t cooldown) override;
    void DogPooped(Abstraction::IDogPoop* dogPoop) override { poop.Raise(dogPoop); }
    Abstraction::Student::IStudent* Student() const override { return student; }
    Abstraction::Student::IStudentDogVisual* Visual() const override { return visual; }
    void SetVisual(Abstraction::Student::IStudentDogVisual* v) { visual = v; }
    Abstraction::Student::StudentDogState State() const override { return state; }
    void SetState(Abstraction::Student::StudentDogState s) { state = s; }

private:
    Abstraction::Student::IStudent* student;
    Abstraction::Student::IStudentDogVisual* visual = nullptr;
    Abstraction::Student::StudentDogState state = Abstraction::Student::StudentDogState::None;
    float poopChance = 0;
    int32_t poopCooldown = 0;
    Engine::Core::Event<Abstraction::IDogPoop*> poop;
    std::optional<Engine::Core::EventToken> rankWait;
};

}  // namespace Game::Student::Dog
