/*
 * Pairs each bought exam lane with its judge and shifts a queued student's dog when it reaches its
 * lane. Initialize runs the base setup, gathers the lanes, hands judges to the seats already open
 * and only then listens to the exam's queue; a student that enters gets a routine of its own. Lane
 * number, seat index and position in the judges list are treated as the same number throughout.
 * The release watch lets a waiting routine end when its student is released.
 */
#include "Game/Station/Visuals/FinalExamVisual.h"

#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Abstraction/Student/IStudentManager.h"

namespace Game::Station::Visuals {

using Abstraction::Student::IStudent;

void FinalExamVisual::OnDestroyed() {
    // The queue handler captures this, so it is cut before the base tears down.
    queueEntered.Disconnect();
    releases.Clear();
    StudentStationVisual::OnDestroyed();
}

void FinalExamVisual::Initialize() {
    StudentStationVisual::Initialize();
    finalExamSeatVisuals.clear();
    for (auto* visual : SeatVisuals())
        if (auto* lane = dynamic_cast<FinalExamStudentSeatVisual*>(visual)) finalExamSeatVisuals.push_back(lane);
    // Seats bought before this picture was made (a room open from the start) get their judges now.
    if (auto* s = State(); s && s->IsUnlocked())
        for (int32_t i = 0; i < s->UnlockedSeats(); ++i) CreateJudge(i);
    state = dynamic_cast<State::ExamStationState*>(State());
    if (!state) return;
    releases.Follow(Resolve<Abstraction::Student::IStudentManager>());
    if (auto* queue = state->StudentQueue())
        queueEntered = queue->StudentEntered().Connect([this](IStudent* s) { StartRoutine(StudentEntered(s)); });
}

void FinalExamVisual::SetVisualsActive(bool active) {
    StudentStationVisual::SetVisualsActive(active);
    if (crowd) crowd->SetActive(active);
}

void FinalExamVisual::CreateJudge(int32_t lane) {
    if (lane < 0 || lane >= static_cast<int32_t>(finalExamSeatVisuals.size())) return;
    // A lane with no entry in the judges list still gets the call, with null.
    auto* judge = lane < static_cast<int32_t>(judges.size()) ? judges[static_cast<size_t>(lane)] : nullptr;
    finalExamSeatVisuals[static_cast<size_t>(lane)]->InitializeJudge(judge);
}

void FinalExamVisual::OnStateOnSeatUnlocked(int32_t count) {
    StudentStationVisual::OnStateOnSeatUnlocked(count);
    // The count includes the new seat, so a third seat arrives as 3 and gets its judge in lane 2.
    CreateJudge(count - 1);
}

void FinalExamVisual::StateOnStateChanged() {
    StudentStationVisual::StateOnStateChanged();
    auto* s = State();
    if (!s) return;
    for (int32_t i = 0; i < s->UnlockedSeats(); ++i) CreateJudge(i);
}

Engine::Core::Routine FinalExamVisual::StudentEntered(IStudent* student) {
    StudentReleaseWatch::Scope watch(releases, student);
    // The lane is read each frame: a single queue hands out its seat (and so the lane) late.
    auto inLaneColumn = [&] {
        // Release is tested before the student is touched; answering true only ends the wait, and
        // the check after it tells the two cases apart.
        if (watch.Released()) return true;
        auto* dog = student->Dog();
        if (!dog || !dog->Visual()) return false;
        const int32_t index = student->SeatIndex();
        if (index < 0 || index >= static_cast<int32_t>(finalExamSeatVisuals.size())) return false;
        auto* seat = finalExamSeatVisuals[static_cast<size_t>(index)]->SeatInfo();
        return seat && student->Path()->CurrentCell().cellId.x == seat->GridPosition().x;
    };
    co_await Engine::Core::WaitUntil{inLaneColumn};
    if (watch.Released()) co_return;
    student->Dog()->Visual()->SetCustomLocalPosition(DogCustomPosition);
}

}  // namespace Game::Station::Visuals
