/*
 * Gives tests a student whose fields they can set directly or through the interface, with the same
 * effect. Setters raise no event, so a test that needs listeners to react raises RankChanged() or
 * DisgustLevelChanged() itself. Remaining time, seat index and disgust level are fixed: their
 * setters drop the value and the getters keep answering 0, -1 and 0.
 */
#pragma once
// A student made in code: every setter stores what it is given and every getter answers it.
// Its destinations are a plain queue; its path is whatever the test points it at (none by
// default).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace GameTestSupport {

// First in, first out: after Enqueue of A and then B, Dequeue gives A, and Peek and PeekLast then
// both give B. Dequeue and both peeks need a queue that is not empty, so callers check Count()
// first.
class FakeDestinations final : public Game::Abstraction::IActorDestinations {
public:
    std::deque<Engine::Core::Vec3Int> queue;
    void Enqueue(Engine::Core::Vec3Int d) override { queue.push_back(d); }
    Engine::Core::Vec3Int Dequeue() override {
        // Copied before the pop, which destroys the front element.
        Engine::Core::Vec3Int d = queue.front();
        queue.pop_front();
        return d;
    }
    Engine::Core::Vec3Int Peek() override { return queue.front(); }
    Engine::Core::Vec3Int PeekLast() override { return queue.back(); }
    void Clear() override { queue.clear(); }
    // A copy with the next destination first; changing it leaves the queue as it was.
    std::vector<Engine::Core::Vec3Int> ToArray() override { return {queue.begin(), queue.end()}; }
    int32_t Count() const override { return static_cast<int32_t>(queue.size()); }
};

class FakeStudent : public Game::Abstraction::Student::IStudent {
public:
    FakeStudent(int32_t id, Game::Abstraction::Student::StudentState state) : id(id), state(state) {}

    int32_t id;
    Game::Abstraction::Student::StudentState state;
    Game::Abstraction::Student::StudentSubState subState{};
    uint32_t rank = 0;
    std::string message;
    Engine::Core::Vec3 position{};
    FakeDestinations destinations;
    // Borrowed, so the path must outlive its use through this student.
    Game::Abstraction::IPath* walkedPath = nullptr;  // what Path() hands out
    bool shouldPass = true;                          // what ShouldPass() answers

    Engine::Core::Event<uint32_t>& RankChanged() override { return rankChanged; }
    Engine::Core::Event<int32_t>& DisgustLevelChanged() override { return disgustChanged; }
    int32_t StudentId() const override { return id; }
    uint32_t Rank() const override { return rank; }
    // Stores the rank without raising rankChanged.
    void SetRank(uint32_t r) override { rank = r; }
    Game::Abstraction::Student::StudentState State() const override { return state; }
    void SetState(Game::Abstraction::Student::StudentState s) override { state = s; }
    Game::Abstraction::Student::StudentSubState SubState() const override { return subState; }
    void SetSubState(Game::Abstraction::Student::StudentSubState s) override { subState = s; }
    const std::string& SubStateMessage() const override { return message; }
    void SetSubStateMessage(const std::string& m) override { message = m; }
    // Null, so code under test that needs a place has to take it from Position().
    Engine::Core::Transform* Transform() const override { return nullptr; }
    float RemainingTime() const override { return 0; }
    void SetRemainingTime(float) override {}
    int32_t SeatIndex() const override { return -1; }
    void SetSeatIndex(int32_t) override {}
    Game::Abstraction::Student::IStudentDog* Dog() const override { return nullptr; }
    Game::Abstraction::Station::IStationDirections* Directions() const override { return nullptr; }
    bool ShouldPass() const override { return shouldPass; }
    void SetShouldPass(bool pass) override { shouldPass = pass; }
    int32_t DisgustLevel() const override { return 0; }
    void SetDisgustLevel(int32_t) override {}
    Game::Abstraction::IActorDestinations* DestinationQueue() const override {
        // The cast gives callers of a const student a queue they can change, and what they enqueue
        // or remove is seen in destinations. The pointer is good only while the student lives.
        return const_cast<FakeDestinations*>(&destinations);
    }
    Game::Abstraction::IPath* Path() const override { return walkedPath; }
    Engine::Core::Vec3 Position() const override { return position; }
    void SetPosition(Engine::Core::Vec3 p) override { position = p; }

private:
    // Private, yet a test can still raise it through the reference that RankChanged() returns.
    Engine::Core::Event<uint32_t> rankChanged;
    Engine::Core::Event<int32_t> disgustChanged;
};

}  // namespace GameTestSupport
