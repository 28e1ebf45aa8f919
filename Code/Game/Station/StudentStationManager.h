#pragma once
// The academy's stations: the main rooms (index = the rank they teach, taken in rank order by
// every student) and the side rooms (visited on the itineraries after the exams). It starts
// them one per frame, routes every free student, enqueues arrivals, puts restored students back
// into their queues and seats, sends students out of the academy, looks stations up, re-raises
// the station events the rest of the game follows, and spreads academy-wide modifications.
//
// A student's way: Free -> routed to the next station of its route, else the main room of its
// rank -> MovingToStation -> its queue (or, with the queue full, the leave step) -> seated,
// taught, settled by the station -> Free again, or the leave step. The leave step of a student
// past the mid exam that has not yet been sent out (its sub-state still Default) first sends it
// round a failed-after-mid-exam itinerary; otherwise it walks the exit cells (down from the
// second floor first) and is released by the game loop.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Station/SideStationPaths.h"
#include "Game/Station/StudentStationBase.h"
#include "Game/Station/StudentStationUpgradeManager.h"

namespace Game::Station {

class StudentStationManager final : public Framework::Core::BaseComponent<Abstraction::Station::IStudentStationManager>,
                                    public Abstraction::Station::IStudentStationManager {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("studentStations", studentStations);
        v("sideRooms", sideRooms)("midExamIndex", midExamIndex)(
            "goBeforeLeaveOnSecondFloor", goBeforeLeaveOnSecondFloor)("sideStationPaths", sideStationPaths);
    }

    Engine::Core::Event<Abstraction::Station::IStudentStationState*>& StationCompleted() override {
        return stationCompleted;
    }
    Engine::Core::Event<Abstraction::Station::IStudentStation*, Abstraction::Student::IStudent*>& StudentFinished()
        override {
        return studentFinished;
    }
    Engine::Core::Event<Abstraction::Student::IStudent*>& StudentLeaveAcademy() override { return studentLeaveAcademy; }

    Engine::Core::Routine Initialize() override;
    void AssignStationToStudent(Abstraction::Student::IStudent* student) override;
    void RestoreStudent(Abstraction::Student::IStudent* student) override;
    void MoveStudentToStation(Abstraction::Student::IStudent* student) override;
    Abstraction::Station::IStudentStation* GetStation(const std::string& stationName) override;
    bool TryGetStation(const std::string& stationName, Abstraction::Station::IStudentStation*& station) override;
    bool TryGetStation(const Framework::Abstraction::IIdentifier& identifier,
                       Abstraction::Station::IStudentStation*& station) override;
    void LeaveAcademy(Abstraction::Student::IStudent* student, Abstraction::Student::StudentSubState state,
                      std::span<const Engine::Core::Vec3Int> exitPath) override;
    // std::out_of_range naming "modificationType" for a type outside the enumeration.
    void AddStationModification(Abstraction::Station::StationModificationType modificationType,
                                Abstraction::IStatModification* modification) override;
    const std::vector<Abstraction::Station::IStudentStation*>& MainStations() const override;
    const std::vector<Abstraction::Station::IStudentStation*>& SideStations() const override;

    const StudentStationUpgradeManager& UpgradeManager() const { return upgradeManager; }
    int32_t MidExamIndex() const { return midExamIndex; }
    const std::vector<Engine::Core::Vec3Int>& GoBeforeLeaveOnSecondFloor() const { return goBeforeLeaveOnSecondFloor; }
    SideStationPaths& Itineraries() { return sideStationPaths; }
    const std::vector<StudentStationBase*>& MainRooms() const { return studentStations; }
    const std::vector<StudentStationBase*>& SideRooms() const { return sideRooms; }
    bool Initialized() const { return initialized; }
    // The first main station whose name contains "exam" (any case); -1 without one.
    int32_t FindMidExamIndex() const;

protected:
    void OnDestroyed() override { subscriptions.Clear(); }

private:
    void InitializeStation(StudentStationBase* station, int32_t index, bool mainRoom);
    void OnStudentFinishedExam(Abstraction::Student::IStudent* student, StationsPaths& itineraries);
    StudentStationBase* MainRoom(uint32_t rank) const;
    // The queue or seat that still holds a student leaving the academy lets it go.
    void ReleaseEverywhere(Abstraction::Student::IStudent* student);

    std::vector<StudentStationBase*> studentStations;
    std::vector<StudentStationBase*> sideRooms;
    int32_t midExamIndex = 0;
    std::vector<Engine::Core::Vec3Int> goBeforeLeaveOnSecondFloor;
    SideStationPaths sideStationPaths;

    Abstraction::Student::IStudentManager* studentManager = nullptr;
    std::map<std::string, Abstraction::Station::IStudentStation*> allStations;
    StudentStationUpgradeManager upgradeManager;
    mutable std::vector<Abstraction::Station::IStudentStation*> mainStations;
    mutable std::vector<Abstraction::Station::IStudentStation*> sideStations;
    mutable bool listed = false;
    bool initialized = false;
    Engine::Core::Connections subscriptions;

    Engine::Core::Event<Abstraction::Station::IStudentStationState*> stationCompleted;
    Engine::Core::Event<Abstraction::Station::IStudentStation*, Abstraction::Student::IStudent*> studentFinished;
    Engine::Core::Event<Abstraction::Student::IStudent*> studentLeaveAcademy;
};

}  // namespace Game::Station
