#pragma once
// A feeding seat of the generation room: while a student sits it puts out a bowl, chosen by
// the room's food tracks. The seat's generation prop carries the bowls: its first carried
// config is the first food (one bowl per seat of the group), its second the second food. No
// bowl before the first food is bought; with both bought a coin flip per student picks one.
// The tracks are read from the generation room's picture above the seat; under any other
// picture the seat logs one error and puts out nothing.
#include <array>
#include <cstdint>

#include "Engine/Core/Random.h"
#include "Game/Station/Visuals/GenerationStationPropVisual.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

class GenerationStationVisual;

class FeedingStationSeatVisual : public StudentSeatVisual {
public:
    template <class V>
    void Fields(V& v) {
        StudentSeatVisual::Fields(v);
        v("propVisual", propVisual);
    }

    void Initialize(Abstraction::Station::IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) override;
    // The bowl shown in each slot, null while none.
    const std::array<Engine::Core::SceneObject*, 2>& Food() const { return food; }
    GenerationStationPropVisual* PropVisual() const { return propVisual; }

protected:
    void SeatStartedInternal(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                             Abstraction::Station::IStudentSeatInfo* seat) override;
    void SeatOnStudentFinished(Abstraction::Student::IStudent* student) override;

private:
    // 1 when the student sits on the main seat, else 0 (the group's other seat).
    int32_t Slot(Abstraction::Student::IStudent* student) const;
    int32_t Level(int32_t track) const;

    GenerationStationPropVisual* propVisual = nullptr;
    GenerationStationVisual* mainVisual = nullptr;
    std::array<Engine::Core::SceneObject*, 2> food{};
    std::array<int32_t, 2> upgradeIndex{-1, -1};
    Engine::Core::Random coin;
};

}  // namespace Game::Station::Visuals
