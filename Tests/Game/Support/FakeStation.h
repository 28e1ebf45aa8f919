#pragma once
// Stations that do no work and hold no queue, known by name and by their state. FakeStation is
// handed its state (none until then, as before the game's start-up gives it one);
// FakeStationWithState carries one of its own, for tests that make stations as plain values.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Support/FakeStationState.h"

namespace GameTestSupport {

class FakeStationBase : public Engine::Core::Component, public Game::Abstraction::Station::IStudentStation {
public:
    FakeStationBase() = default;
    explicit FakeStationBase(std::string name) : name(std::move(name)) {}

    std::string name = "Station";
    std::vector<Engine::Core::Vec3Int> path;
    Engine::Core::Event<> initialized, entered;
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*> finished;

    Engine::Core::Event<>& Initialized() override { return initialized; }
    Engine::Core::Event<IStudentStation*, Game::Abstraction::Student::IStudent*>& StudentFinished() override {
        return finished;
    }
    Engine::Core::Event<>& StudentEnteredQueue() override { return entered; }
    void DoWork() override {}
    void EnqueueStudent(Game::Abstraction::Student::IStudent*) override {}
    void MoveToStation(Game::Abstraction::Student::IStudent*) override {}
    const std::string& Name() const override { return name; }
    Engine::Core::Vec3Int StationEntrance() const override { return {}; }
    const std::vector<Engine::Core::Vec3Int>& PathToQueuePosition() const override { return path; }
    Engine::Core::Vec3 WorldPosition() const override { return {}; }
};

class FakeStation : public FakeStationBase {
public:
    using FakeStationBase::FakeStationBase;
    Game::Abstraction::Station::IStudentStationState* state = nullptr;
    Game::Abstraction::Station::IStudentStationState* State() const override { return state; }
};

class FakeStationWithState : public FakeStationBase {
public:
    using FakeStationBase::FakeStationBase;
    FakeStationState state;
    Game::Abstraction::Station::IStudentStationState* State() const override {
        return const_cast<FakeStationState*>(&state);
    }
};

}  // namespace GameTestSupport
