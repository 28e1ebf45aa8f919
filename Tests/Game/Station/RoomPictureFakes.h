/*
 * Keeps what the code under test last told a dog's picture, so a test can read it back from plain
 * public fields. Control runs from the owner's Dog() to the dog's Visual() and on to the picture,
 * whose setters write those fields. Visual() is null until Bind links the two, so an owner built
 * with bound false covers a picture that appears late.
 */
#pragma once
// Stand-ins for the room-picture tests: a dog picture that records where it is put, under
// which parent, whether it is shown and whether a station draws it at any rank, and a student
// that owns such a dog.
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Support/FakeStudent.h"

namespace RoomPictureTests {

using Engine::Core::Vec3;

struct RecordingDogPicture final : Game::Abstraction::Student::IStudentDogVisual {
    void SetPosition(Vec3 at, Vec3 look, bool overrideZ) override {
        // Without overrideZ the stored depth wins: from z 2, a call with (5, 1, 9) lands at (5, 1,
        // 2).
        if (!overrideZ) at.z = position.z;
        position = at;
        // Only x and y are measured, squared, so a look shorter than 1e-5 in that plane keeps the
        // previous direction, even if its z is large.
        if (look.x * look.x + look.y * look.y >= 1e-10f) looking = look;
        following = false;
        ++placements;
    }
    // Position, look and placement count stay as they were; only the next SetPosition ends
    // following.
    void ClearPosition() override { following = true; }
    void SetVisualActive(bool a) override { active = a; }
    void SetShownAtAnyRank(bool shown) override { atAnyRank = shown; }
    void SetParent(Engine::Core::Transform* p) override { parent = p; }
    void ClearParent() override { parent = nullptr; }
    void SetCustomLocalPosition(Vec3) override {}
    void ClearLocalCustomPosition() override {}
    void PlayAnimation(int32_t) override {}
    void ResetAnimation() override {}
    Vec3 Position() const override { return position; }
    // Stays zero whatever SetCustomLocalPosition was given, as that call is ignored.
    Vec3 LocalPosition() const override { return {}; }
    bool IsActive() const override { return active; }

    Vec3 position{}, looking{};
    Engine::Core::Transform* parent = nullptr;
    bool active = true;
    bool atAnyRank = false;
    bool following = true;
    int placements = 0;
};

struct RecordingDog final : Game::Abstraction::Student::IStudentDog {
    Engine::Core::Event<Game::Abstraction::IDogPoop*>& Poop() override { return poop; }
    float PoopChance() const override { return 0; }
    int32_t PoopCooldown() const override { return 0; }
    void SetPoopCooldown(int32_t) override {}
    void LoadState(Game::Abstraction::Student::StudentDogState, float, int32_t) override {}
    // Does not raise the event; a test has to do so through Poop().
    void DogPooped(Game::Abstraction::IDogPoop*) override {}
    Game::Abstraction::Student::IStudent* Student() const override { return nullptr; }
    Game::Abstraction::Student::IStudentDogVisual* Visual() const override { return picture; }
    Game::Abstraction::Student::StudentDogState State() const override { return {}; }
    Engine::Core::Event<Game::Abstraction::IDogPoop*> poop;
    RecordingDogPicture* picture = nullptr;
};

// A student with a dog whose picture exists once `Bind` is called, drawn at `transform`.
struct DogOwner final : GameTestSupport::FakeStudent {
    explicit DogOwner(int32_t id = 1, bool bound = true)
        : FakeStudent(id, Game::Abstraction::Student::StudentState::Processing) {
        if (bound) Bind();
    }
    // The cast is needed because this const method must return a mutable dog.
    Game::Abstraction::Student::IStudentDog* Dog() const override { return const_cast<RecordingDog*>(&dog); }
    Engine::Core::Transform* Transform() const override { return transform; }
    float RemainingTime() const override { return remaining; }
    void SetRemainingTime(float t) override { remaining = t; }
    // Stores the address of this owner's own member, so the link is valid only while the owner
    // lives.
    void Bind() { dog.picture = &picture; }
    RecordingDog dog;
    RecordingDogPicture picture;
    Engine::Core::Transform* transform = nullptr;
    float remaining = 0;
};

}  // namespace RoomPictureTests
