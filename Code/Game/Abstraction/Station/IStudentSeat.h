#pragma once
// The working side of a station seat.
#include <string_view>

#include "Engine/Core/Math.h"
#include "Game/Abstraction/Station/IStudentSeatInfo.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction::Station {

// Enabled (read and write here, read-only in the info view) and IsPaused are listed by both
// contracts; the getters and SetIsPaused come from IStudentSeatInfo, so a seat implements
// each once.
class IStudentSeat : public virtual IStudentSeatInfo {
public:
    static constexpr std::string_view TypeName = "IStudentSeat";
    virtual void InsertStudent(Student::IStudent* student, float processingTime, bool addDestination) = 0;
    virtual void CheckCooldown() = 0;
    virtual void RestoreCooldown(float cd) = 0;
    virtual void RestoreIsSuccess(bool isSuccess) = 0;
    virtual bool CheckStudent(Student::IStudent*& student) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual Engine::Core::Vec3 SeatDirection() const = 0;
    virtual void SetSeatDirection(Engine::Core::Vec3 seatDirection) = 0;
    virtual float RemainingCooldown() const = 0;
    virtual Student::IStudent* CurrentStudent() const = 0;
};

}  // namespace Game::Abstraction::Station
