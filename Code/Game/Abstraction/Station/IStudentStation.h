#pragma once
// One station of the academy.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction::Station {

class IStudentStationState;

class IStudentStation {
public:
    static constexpr std::string_view TypeName = "IStudentStation";
    virtual ~IStudentStation() = default;
    virtual Engine::Core::Event<>& Initialized() = 0;
    // This station and the student.
    virtual Engine::Core::Event<IStudentStation*, Student::IStudent*>& StudentFinished() = 0;
    virtual Engine::Core::Event<>& StudentEnteredQueue() = 0;
    virtual void DoWork() = 0;
    virtual void EnqueueStudent(Student::IStudent* student) = 0;
    virtual void MoveToStation(Student::IStudent* student) = 0;
    // The key of station look-ups (ignoring case), of the station's save record and of its
    // bank reasons.
    virtual const std::string& Name() const = 0;
    virtual IStudentStationState* State() const = 0;
    virtual Engine::Core::Vec3Int StationEntrance() const = 0;
    virtual const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const = 0;
    virtual Engine::Core::Vec3 WorldPosition() const = 0;
};

}  // namespace Game::Abstraction::Station
