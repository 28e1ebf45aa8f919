/*
 * Ties students to stations: callers ask it to assign, restore or move a student, and look
 * stations up by name or identifier. Its events report completed stations, finished students and
 * departures, so a listener can follow the whole academy without subscribing to each station.
 */
#pragma once
// The station service: start-up, routing of students, station lookup, leaving the academy,
// station-wide modifications, the main and side stations.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Framework/Abstraction/IIdentifier.h"
#include "Game/Abstraction/IStatModification.h"
#include "Game/Abstraction/Station/StationModificationType.h"
#include "Game/Abstraction/Student/StudentSubState.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction::Station {

class IStudentStation;
class IStudentStationState;

class IStudentStationManager {
public:
    static constexpr std::string_view TypeName = "IStudentStationManager";
    virtual ~IStudentStationManager() = default;
    // The completed station's state.
    virtual Engine::Core::Event<IStudentStationState*>& StationCompleted() = 0;
    // The station and the student.
    virtual Engine::Core::Event<IStudentStation*, Student::IStudent*>& StudentFinished() = 0;
    // The leaving student.
    virtual Engine::Core::Event<Student::IStudent*>& StudentLeaveAcademy() = 0;
    virtual Engine::Core::Routine Initialize() = 0;
    virtual void AssignStationToStudent(Student::IStudent* student) = 0;
    virtual void RestoreStudent(Student::IStudent* student) = 0;
    virtual void MoveStudentToStation(Student::IStudent* student) = 0;
    // Station names are compared ignoring case.
    virtual IStudentStation* GetStation(const std::string& stationName) = 0;
    // The return value tells whether a station was found, and the station itself comes back
    // through the reference parameter. Check the result before using the pointer.
    virtual bool TryGetStation(const std::string& stationName, IStudentStation*& station) = 0;
    virtual bool TryGetStation(const Framework::Abstraction::IIdentifier& identifier, IStudentStation*& station) = 0;
    // The span only borrows the cells, so a vector such as a station's StationExitPath can be
    // passed without a copy. The cells must stay alive during the call, and an implementation that
    // needs them later has to copy them.
    virtual void LeaveAcademy(Student::IStudent* student, Student::StudentSubState state,
                              std::span<const Engine::Core::Vec3Int> exitPath) = 0;
    virtual void AddStationModification(StationModificationType modificationType, IStatModification* modification) = 0;
    virtual const std::vector<IStudentStation*>& MainStations() const = 0;
    virtual const std::vector<IStudentStation*>& SideStations() const = 0;
};

}  // namespace Game::Abstraction::Station
