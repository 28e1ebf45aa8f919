/*
 * Lets a reader follow one seat, either by polling its state and progress or by listening for a
 * student's start and finish. Pausing is the one change that can be made through this view.
 */
#pragma once
// The read view of a station seat.
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/SeatState.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction::Station {

class IStudentSeatInfo {
public:
    static constexpr std::string_view TypeName = "IStudentSeatInfo";
    virtual ~IStudentSeatInfo() = default;
    virtual Engine::Core::Event<Student::IStudent*, float, float>& StudentStarted() = 0;
    // The student.
    virtual Engine::Core::Event<Student::IStudent*>& StudentFinished() = 0;
    // Free, Occupied and Cooldown say nothing about being disabled or paused; read Enabled and
    // IsPaused for those.
    virtual SeatState State() const = 0;
    virtual bool Enabled() const = 0;
    virtual Engine::Core::Vec3Int GridPosition() const = 0;
    virtual Engine::Core::Vec3 WorldPosition() const = 0;
    virtual float Progress() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool isPaused) = 0;
};

}  // namespace Game::Abstraction::Station
