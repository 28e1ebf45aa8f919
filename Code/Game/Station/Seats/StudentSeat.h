#pragma once
// A place where one student at a time takes a lesson. The result is decided when the student
// sits down (InsertStudent); the lesson's time runs from the frame the student stands on the
// seat; then the seat rests for the station's processing delay before it takes the next.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/IStudentSeat.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Station::Seats {

class StudentSeat final : public Abstraction::Station::IStudentSeat {
public:
    StudentSeat(Abstraction::Station::IStudentStationState* state, Engine::Core::Vec3Int cell,
                Engine::Core::Vec3 worldPosition, float processingDelay);
    StudentSeat(const StudentSeat&) = delete;
    StudentSeat& operator=(const StudentSeat&) = delete;

    // The student, the lesson's length and the game time at which it ends.
    Engine::Core::Event<Abstraction::Student::IStudent*, float, float>& StudentStarted() override {
        return studentStarted;
    }
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentFinished() override { return studentFinished; }

    // Seats the student (walking onto the seat with addDestination) and decides the result: the
    // result restored from the save, if any, else the student's one-shot pass, else the
    // state's roll (which is made in every case but the restored one).
    void InsertStudent(Abstraction::Student::IStudent* student, float processingTime, bool addDestination) override;
    // One frame of the lesson: true with the student once it has ended (and the seat is not
    // paused).
    bool CheckStudent(Abstraction::Student::IStudent*& student) override;
    void CheckCooldown() override;
    void RestoreCooldown(float cd) override;
    void RestoreIsSuccess(bool isSuccess) override;
    // Lets the seated student go without finishing: no event, no cooldown.
    bool Release(Abstraction::Student::IStudent* student);

    Abstraction::Station::SeatState State() const override { return state; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    Engine::Core::Vec3Int GridPosition() const override { return gridPosition; }
    Engine::Core::Vec3 WorldPosition() const override { return worldPosition; }
    // 1 - remaining / processing time while occupied (1 until the lesson's first frame).
    float Progress() const override;
    bool IsSuccess() const override { return isSuccess; }
    bool IsPaused() const override { return isPaused; }
    void SetIsPaused(bool value) override { isPaused = value; }
    Engine::Core::Vec3 SeatDirection() const override { return seatDirection; }
    void SetSeatDirection(Engine::Core::Vec3 value) override { seatDirection = value; }
    float RemainingCooldown() const override { return cooldown; }
    Abstraction::Student::IStudent* CurrentStudent() const override { return student; }
    float ProcessingTime() const { return processingTime; }
    bool IsStarted() const { return isStarted; }

private:
    float processingDelay;
    Abstraction::Station::IStudentStationState* stationState;
    Abstraction::Student::IStudent* student = nullptr;
    bool isStarted = false;
    float processingTime = 0;
    float remainingTime = 0;
    float cooldown = 0;
    float timeCounter = 0;
    bool successRestored = false;
    Engine::Core::Event<Abstraction::Student::IStudent*, float, float> studentStarted;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentFinished;
    Abstraction::Station::SeatState state = Abstraction::Station::SeatState::Free;
    bool enabled = false;
    Engine::Core::Vec3Int gridPosition;
    Engine::Core::Vec3 worldPosition;
    Engine::Core::Vec3 seatDirection;
    bool isSuccess = false;
    bool isPaused = false;
};

}  // namespace Game::Station::Seats
