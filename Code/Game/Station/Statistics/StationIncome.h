#pragma once
// A tracked station's income in the open window, in the resource it paid when tracking began.
#include <cstdint>

#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Station/Statistics/IncomeEntry.h"

namespace Game::Station::Statistics {

class StationIncome {
public:
    StationIncome(Abstraction::Station::IStudentStation* station, Abstraction::IResource* resource)
        : station(station), resource(resource) {}

    void AddIncome(uint64_t value) { income += value; }
    void SetValue(uint64_t value) { income = value; }
    // The window's entry; the income starts again from 0.
    IncomeEntry Take() {
        IncomeEntry e{station->Name(), income, resource ? resource->Identifier().Id() : std::string()};
        income = 0;
        return e;
    }
    uint64_t Value() const { return income; }
    Abstraction::Station::IStudentStation* Station() const { return station; }
    Abstraction::IResource* Resource() const { return resource; }

private:
    uint64_t income = 0;
    Abstraction::Station::IStudentStation* station;
    Abstraction::IResource* resource;
};

}  // namespace Game::Station::Statistics
