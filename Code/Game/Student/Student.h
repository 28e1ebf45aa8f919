#pragma once
// A student: the walking actor of the academy, with its rank, state and outcome, the seat it
// holds, the time left at its station, its destinations and path on the map, its route through
// the stations and its dog. Created and owned by the student manager's pool; students have no
// scene object of their own (a pooled picture follows them).
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Game/Abstraction/Station/IStationDirections.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Core/ActorDestinationQueue.h"
#include "Game/Core/ActorPath.h"
#include "Game/Student/Dog/StudentDog.h"

namespace Game::Student {

class Student final : public Abstraction::Student::IStudent {
public:
    Student(int32_t studentId, std::unique_ptr<Abstraction::Station::IStationDirections> directions);
    Student(const Student&) = delete;
    Student& operator=(const Student&) = delete;

    Engine::Core::Event<uint32_t>& RankChanged() override { return rankChanged; }
    Engine::Core::Event<int32_t>& DisgustLevelChanged() override { return disgustLevelChanged; }
    int32_t StudentId() const override { return studentId; }
    uint32_t Rank() const override { return rank; }
    // Raises RankChanged when the rank changes.
    void SetRank(uint32_t value) override;
    Abstraction::Student::StudentState State() const override { return state; }
    void SetState(Abstraction::Student::StudentState value) override { state = value; }
    Abstraction::Student::StudentSubState SubState() const override { return subState; }
    void SetSubState(Abstraction::Student::StudentSubState value) override { subState = value; }
    const std::string& SubStateMessage() const override { return subStateMessage; }
    void SetSubStateMessage(const std::string& value) override { subStateMessage = value; }
    Engine::Core::Transform* Transform() const override { return transform; }
    void SetTransform(Engine::Core::Transform* value) { transform = value; }
    float RemainingTime() const override { return remainingTime; }
    void SetRemainingTime(float value) override { remainingTime = value; }
    int32_t SeatIndex() const override { return seatIndex; }
    void SetSeatIndex(int32_t value) override { seatIndex = value; }
    Abstraction::Student::IStudentDog* Dog() const override { return &dog; }
    Dog::StudentDog& StudentDog() const { return dog; }
    Abstraction::Station::IStationDirections* Directions() const override { return directions.get(); }
    void SetDirections(std::unique_ptr<Abstraction::Station::IStationDirections> value) {
        directions = std::move(value);
    }
    bool ShouldPass() const override { return shouldPass; }
    void SetShouldPass(bool value) override { shouldPass = value; }
    int32_t DisgustLevel() const override { return disgustLevel; }
    // Clamped to 0..100; raises DisgustLevelChanged when the stored level changes.
    void SetDisgustLevel(int32_t value) override;

    Abstraction::IActorDestinations* DestinationQueue() const override { return &destinationQueue; }
    Abstraction::IPath* Path() const override { return &path; }
    Core::ActorPath& ActorPath() const { return path; }
    Engine::Core::Vec3 Position() const override { return position; }
    void SetPosition(Engine::Core::Vec3 value) override { position = value; }

private:
    // The events come first: the dog listens to RankChanged and is destroyed before them.
    Engine::Core::Event<uint32_t> rankChanged;
    Engine::Core::Event<int32_t> disgustLevelChanged;
    int32_t studentId;
    uint32_t rank = 0;
    Abstraction::Student::StudentState state = Abstraction::Student::StudentState::Inactive;
    Abstraction::Student::StudentSubState subState = Abstraction::Student::StudentSubState::Default;
    std::string subStateMessage;
    Engine::Core::Transform* transform = nullptr;
    float remainingTime = 0;
    int32_t seatIndex = 0;
    bool shouldPass = false;
    int32_t disgustLevel = 0;
    Engine::Core::Vec3 position{};
    // The contract hands these out from const getters; they are the student's own parts.
    mutable Core::ActorDestinationQueue destinationQueue;
    mutable Core::ActorPath path{*this};
    mutable Dog::StudentDog dog{*this};
    std::unique_ptr<Abstraction::Station::IStationDirections> directions;
};

}  // namespace Game::Student
