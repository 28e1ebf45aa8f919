/*
 * Gives a classroom seat its furniture and picks the progress bar for its student. Initialize
 * looks up the two special pools, then hands the seat's props to the parent classroom, whose later
 * level changes show them; GetProgressionVisual chooses a pool by the student's sub-state message.
 */
#include "Game/Station/Visuals/ClassroomSeatVisual.h"

#include "Framework/Abstraction/IPoolManager.h"
#include "Game/Core/Constants.h"
#include "Game/Station/Visuals/ClassroomVisual.h"

namespace Game::Station::Visuals {

void ClassroomSeatVisual::Initialize(Abstraction::Station::IStudentSeatInfo* seat,
                                     Framework::Core::BaseComponent<>* parent) {
    StudentSeatVisual::Initialize(seat, parent);
    auto* pools = parent ? parent->Resolve<Framework::Abstraction::IPoolManager>() : nullptr;
    // A null pool is a valid state here: GetProgressionVisual then falls back to the base bar.
    if (!pools || !pools->TryGetPool<SeatProgressionVisual>(HypePool, hypeProgressionPool)) hypeProgressionPool = nullptr;
    if (!pools || !pools->TryGetPool<SeatProgressionVisual>(LazyPool, lazyProgressionPool)) lazyProgressionPool = nullptr;
    auto* classroom = dynamic_cast<ClassroomVisual*>(parent);
    auto* state = classroom ? classroom->ClassroomState() : nullptr;
    // The classroom sets its state before its base Initialize; under another parent, or without a
    // state, the seat's props are left as they are.
    if (!state) return;
    const int32_t major = state->MajorLevel();
    for (const auto& level : propProgressions) {
        classroom->AddPropObjects(level.props, level.index);
        // With major level 3, indexes 0, 1 and 2 show and index 3 is hidden, without the effect.
        for (auto* prop : level.props)
            if (prop) prop->SetActive(level.index < major, false);
    }
}

SeatProgressionVisual* ClassroomSeatVisual::GetProgressionVisual(Abstraction::Student::IStudent* student) {
    if (!student) return StudentSeatVisual::GetProgressionVisual(student);
    const std::string& mark = student->SubStateMessage();
    // Without its own pool a marked student still gets a plain bar.
    if (mark == Core::Constants::MessageLazy && lazyProgressionPool) {
        auto* bar = lazyProgressionPool->Get();
        if (auto* lazy = bar ? bar->GetComponent<LazySeatProgressionVisual>() : nullptr) lazy->SetStudent(student);
        return bar;
    }
    if (mark == Core::Constants::MessageHyped && hypeProgressionPool) return hypeProgressionPool->Get();
    return StudentSeatVisual::GetProgressionVisual(student);
}

}  // namespace Game::Station::Visuals
