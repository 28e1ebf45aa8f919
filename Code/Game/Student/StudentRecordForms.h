#pragma once
// The JSON forms of the shared records a student's save holds: its position, its path and its
// route through stations, with the member names of the save. Include this wherever those
// records are written, so every save writes them alike.
#include "Engine/Storage/JsonRecord.h"
#include "Framework/Abstraction/SerializedVector3.h"
#include "Game/Abstraction/SerializedPath.h"
#include "Game/Abstraction/Station/SerializedStationDestination.h"
#include "Game/Abstraction/Station/SerializedStationDirections.h"

namespace Game::Student::Detail {

// Each record's members, with the save's names.
struct RecordMembers {
    template <class V, class T>
    static void Visit(V& v, T& r) {
        using U = std::remove_const_t<T>;
        auto& m = const_cast<U&>(r);
        if constexpr (std::is_same_v<U, Framework::Abstraction::SerializedVector3>) {
            v("x", m.x)("y", m.y)("z", m.z);
        } else if constexpr (std::is_same_v<U, Abstraction::SerializedPath>) {
            v("currentCell", m.currentCell)("targetCell", m.targetCell)("pathCells", m.pathCells)("index", m.index)(
                "isFinished", m.isFinished)("movementVector", m.movementVector);
        } else if constexpr (std::is_same_v<U, Abstraction::Station::SerializedStationDestination>) {
            v("destination", m.destination)("fallback", m.fallback)("goBefore", m.goBefore);
        } else {
            static_assert(std::is_same_v<U, Abstraction::Station::SerializedStationDirections>);
            v("isFinished", m.isFinished)("index", m.index)("currentStation", m.currentStation)("destinations",
                                                                                                m.destinations);
        }
    }
};

template <class T>
using RecordForm = Engine::Storage::MemberwiseJsonValue<T, RecordMembers>;

}  // namespace Game::Student::Detail

template <>
struct Engine::Storage::JsonValue<Framework::Abstraction::SerializedVector3>
    : Game::Student::Detail::RecordForm<Framework::Abstraction::SerializedVector3> {};
template <>
struct Engine::Storage::JsonValue<Game::Abstraction::SerializedPath>
    : Game::Student::Detail::RecordForm<Game::Abstraction::SerializedPath> {};
template <>
struct Engine::Storage::JsonValue<Game::Abstraction::Station::SerializedStationDestination>
    : Game::Student::Detail::RecordForm<Game::Abstraction::Station::SerializedStationDestination> {};
template <>
struct Engine::Storage::JsonValue<Game::Abstraction::Station::SerializedStationDirections>
    : Game::Student::Detail::RecordForm<Game::Abstraction::Station::SerializedStationDirections> {};
