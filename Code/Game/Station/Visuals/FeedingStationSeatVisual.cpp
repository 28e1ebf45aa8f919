/*
 * Shows a food bowl while a student sits and hides it again when the student finishes. Initialize
 * has to run first: it copies the track numbers from the prop's configs and finds the room picture
 * whose state gives the track levels. A starting seat then picks the food by those levels and the
 * bowl by the student's cell, and keeps the bowl in that cell's slot, where the finish looks for
 * it.
 */
#include "Game/Station/Visuals/FeedingStationSeatVisual.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Station/Visuals/GenerationStationVisual.h"

namespace Game::Station::Visuals {

using Abstraction::Station::IStudentSeatInfo;
using Abstraction::Student::IStudent;

void FeedingStationSeatVisual::Initialize(IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) {
    StudentSeatVisual::Initialize(seat, parent);
    if (propVisual) {
        const auto& configs = propVisual->PropVisualConfigs();
        // A track without a config keeps its -1, which Level reads as level 0, so that food counts
        // as not bought.
        for (size_t i = 0; i < configs.size() && i < upgradeIndex.size(); ++i) upgradeIndex[i] = configs[i].Index();
    }
    mainVisual = dynamic_cast<GenerationStationVisual*>(parent);
    if (!mainVisual) mainVisual = GetComponentInParent<GenerationStationVisual>(true);
    if (!mainVisual || !mainVisual->GenerationState())
        Engine::Core::Log::Error("The feeding seat '{}' is not under a generation room's picture: it puts out no bowl",
                                 ObjectName());
}

int32_t FeedingStationSeatVisual::Slot(IStudent* student) const {
    auto* path = student ? student->Path() : nullptr;
    return path && SeatInfo() && path->CurrentCell().cellId == SeatInfo()->GridPosition() ? 1 : 0;
}

int32_t FeedingStationSeatVisual::Level(int32_t track) const {
    auto* state = mainVisual ? mainVisual->GenerationState() : nullptr;
    return state && track >= 0 ? state->GetUpgradeLevel(track) : 0;
}

void FeedingStationSeatVisual::SeatStartedInternal(IStudent* student, float processingTime, float endTime,
                                                   IStudentSeatInfo* seat) {
    StudentSeatVisual::SeatStartedInternal(student, processingTime, endTime, seat);
    if (!propVisual || !mainVisual || Level(upgradeIndex[0]) <= 0) return;
    const int32_t slot = Slot(student);
    // The coin is drawn only once the second food is bought; a value of 0.5 or less still gives
    // the first food.
    const bool second = Level(upgradeIndex[1]) > 0 && coin.Value() > 0.5f;
    const auto& configs = propVisual->PropVisualConfigs();
    const size_t kind = second ? 1 : 0;
    if (kind >= configs.size() || static_cast<size_t>(slot) >= configs[kind].PropVisuals().size()) return;
    auto* bowl = configs[kind].PropVisuals()[static_cast<size_t>(slot)];
    if (!bowl) return;
    food[static_cast<size_t>(slot)] = &bowl->Object();
    bowl->Object().SetActive(true);
}

void FeedingStationSeatVisual::SeatOnStudentFinished(IStudent* student) {
    StudentSeatVisual::SeatOnStudentFinished(student);
    // A reference into the array, so that the null below empties the slot itself and not a copy.
    auto*& bowl = food[static_cast<size_t>(Slot(student))];
    if (bowl) bowl->SetActive(false);
    bowl = nullptr;
}

}  // namespace Game::Station::Visuals
