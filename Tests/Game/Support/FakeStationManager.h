/*
 * Lets a test decide which stations exist and see what its code asks of the manager. The two
 * station lists are the only source for look-ups by identifier and for MainStations and
 * SideStations, so a change to them shows at the next call. Calls that hand over a student or a
 * modification append to their record in call order, and no method raises an event.
 */
#pragma once
// The station manager as its users see it: the main and side stations a test lists, events a
// test raises, and a record of the students handed back and of the modifications received.
// Students are neither assigned nor moved; none leaves the academy.
#include <span>
#include <string>
#include <vector>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace GameTestSupport {

class FakeStationManager : public Framework::Core::BaseComponent<Game::Abstraction::Station::IStudentStationManager>,
                           public Game::Abstraction::Station::IStudentStationManager {
public:
    // Holds the modification by pointer, not by copy, so it must still be alive when a test reads
    // through the record.
    struct Received {
        Game::Abstraction::Station::StationModificationType type;
        Game::Abstraction::IStatModification* modification;
    };
    std::vector<Game::Abstraction::Station::IStudentStation*> mainStations, sideStations;
    std::vector<Game::Abstraction::Student::IStudent*> restored;
    std::vector<Received> modifications;
    Engine::Core::Event<Game::Abstraction::Station::IStudentStationState*> completed;
    Engine::Core::Event<Game::Abstraction::Station::IStudentStation*, Game::Abstraction::Student::IStudent*> finished;
    Engine::Core::Event<Game::Abstraction::Student::IStudent*> leave;

    Engine::Core::Event<Game::Abstraction::Station::IStudentStationState*>& StationCompleted() override {
        return completed;
    }
    Engine::Core::Event<Game::Abstraction::Station::IStudentStation*, Game::Abstraction::Student::IStudent*>&
    StudentFinished() override {
        return finished;
    }
    Engine::Core::Event<Game::Abstraction::Student::IStudent*>& StudentLeaveAcademy() override { return leave; }
    Engine::Core::Routine Initialize() override { co_return; }
    void AssignStationToStudent(Game::Abstraction::Student::IStudent*) override {}
    void RestoreStudent(Game::Abstraction::Student::IStudent* s) override { restored.push_back(s); }
    void MoveStudentToStation(Game::Abstraction::Student::IStudent*) override {}
    // Look-ups by name find nothing, even when a listed station has that name; only the look-up by
    // identifier searches the lists.
    Game::Abstraction::Station::IStudentStation* GetStation(const std::string&) override { return nullptr; }
    bool TryGetStation(const std::string&, Game::Abstraction::Station::IStudentStation*& s) override {
        s = nullptr;
        return false;
    }
    // A listed station whose state has the identifier.
    bool TryGetStation(const Framework::Abstraction::IIdentifier& id,
                       Game::Abstraction::Station::IStudentStation*& s) override {
        // Cleared first, so a failed search leaves null and not the caller's old pointer.
        s = nullptr;
        // Walks the main stations, then the side ones, through pointers to the lists, so neither
        // is copied. The walk doesn't stop at a match, so the last one wins: if a main and a side
        // station share an identifier, the side one is returned. A station without a state yet is
        // passed over, but the lists must hold no null station, since each entry is dereferenced.
        for (const auto* list : {&mainStations, &sideStations})
            for (auto* station : *list)
                if (station->State() && station->State()->Identifier().Equals(id)) s = station;
        return s != nullptr;
    }
    // The student, sub-state and path are dropped without a record, and StudentLeaveAcademy stays
    // silent until a test raises `leave`.
    void LeaveAcademy(Game::Abstraction::Student::IStudent*, Game::Abstraction::Student::StudentSubState,
                      std::span<const Engine::Core::Vec3Int>) override {}
    void AddStationModification(Game::Abstraction::Station::StationModificationType type,
                                Game::Abstraction::IStatModification* m) override {
        modifications.push_back({type, m});
    }
    const std::vector<Game::Abstraction::Station::IStudentStation*>& MainStations() const override {
        return mainStations;
    }
    const std::vector<Game::Abstraction::Station::IStudentStation*>& SideStations() const override {
        return sideStations;
    }
};

}  // namespace GameTestSupport
