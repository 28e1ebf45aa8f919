/*
 * Runs a student's walk through an exam lane as one routine on game time. SeatStartedInternal
 * starts StudentPath, which queues each destination, waits for the arrival, hides student and dog,
 * and has the phase player draw them. The clip's AnimationEnded event comes back through the phase
 * player to the lane and clears the flag that the routine waits on. Since a student can be
 * released during any wait, a Scope in the routine's frame records this, and the routine tests it
 * after each wait before it touches the student again.
 */
#include "Game/Station/Visuals/FinalExamLane.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/World/Grid.h"
#include "Game/Abstraction/IActorDestinations.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"

namespace Game::Station::Visuals {

using Abstraction::Station::IStudentSeatInfo;
using Abstraction::Student::IStudent;
using Engine::Core::Vec3;
using Engine::Core::Vec3Int;

namespace {

float Now() { return static_cast<float>(Engine::Core::CurrentGameTime()); }

Abstraction::Student::IStudentDogVisual* DogOf(IStudent* student) {
    auto* dog = student ? student->Dog() : nullptr;
    return dog ? dog->Visual() : nullptr;
}

Vec3Int CurrentCell(IStudent* student) { return student->Path()->CurrentCell().cellId; }

// Both must hold: no destination is left in the queue and the current path is walked to its end.
bool Arrived(IStudent* student) {
    return student->DestinationQueue()->Count() == 0 && student->Path()->IsFinished();
}

}  // namespace

// ---- StudentReleaseWatch ------------------------------------------------------------------------
void StudentReleaseWatch::Follow(Abstraction::Student::IStudentManager* manager) {
    if (!manager) return;
    // The handler only sets flags, on every scope that waits on this student; the routines see
    // them when their wait conditions are next tested. It captures this, so the lane disconnects
    // it in OnDestroyed.
    released = manager->StudentReleased().Connect([this](IStudent* s) {
        for (auto* scope : scopes)
            if (scope->student == s) scope->gone = true;
    });
}

// The watch keeps the scope's address, which is why a scope cannot be copied.
StudentReleaseWatch::Scope::Scope(StudentReleaseWatch& watch, IStudent* student) : watch(watch), student(student) {
    watch.scopes.push_back(this);
}

// Runs however the routine ends, so the watch keeps no pointer into a finished frame.
StudentReleaseWatch::Scope::~Scope() {
    auto& s = watch.scopes;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

// ---- FinalExamPhasesController ------------------------------------------------------------------
void FinalExamPhasesController::OnCreated() {
    if (!animator) animator = GetComponent<Engine::Render::Animator>();
    ShowPicture(false);
}

void FinalExamPhasesController::ShowPicture(bool shown) {
    if (auto* picture = GetComponent<Engine::Render::SpriteRenderer>()) picture->SetEnabled(shown);
}

// Follow ignores success: both outcomes restart the state that is playing.
int32_t FinalExamPhasesController::PhaseState(FinalExamPhases phase, bool success) {
    switch (phase) {
        case FinalExamPhases::Sit: return success ? SitSuccess : SitFail;
        case FinalExamPhases::Come: return success ? ComeSuccess : ComeFail;
        case FinalExamPhases::Stay: return success ? StaySuccess : StayFail;
        case FinalExamPhases::Throw: return success ? ThrowSuccess : ThrowFail;
        case FinalExamPhases::Follow: return Engine::Render::Animator::CurrentStateHash;
    }
    throw std::out_of_range("phase " + std::to_string(static_cast<int32_t>(phase)) + " is no final exam phase");
}

void FinalExamPhasesController::PlayAnimation(FinalExamPhases phase, bool success, Vec3 position) {
    // Looked up before anything changes, so a phase outside the enum throws while the picture is
    // still where it was.
    const int32_t state = PhaseState(phase, success);
    GetTransform().SetPosition(position);
    ShowPicture(true);
    if (animator) animator->Play(state);
}

void FinalExamPhasesController::PlayIdleAnimation() {
    ShowPicture(false);
    if (animator) animator->Play(Idle);
}

void FinalExamPhasesController::TriggerJudgeSuccess() {
    if (seatVisual) seatVisual->TriggerJudgeSign(true);
}

void FinalExamPhasesController::TriggerJudgeFail() {
    if (seatVisual) seatVisual->TriggerJudgeSign(false);
}

void FinalExamPhasesController::ShowStudentEmotion(Abstraction::Student::StudentEmotion emotion) {
    if (seatVisual) seatVisual->ShowStudentEmotion(emotion);
}

void FinalExamPhasesController::AnimationEnded() {
    if (seatVisual) seatVisual->AnimationEnded();
}

// ---- FinalExamStudentSeatVisual -----------------------------------------------------------------
void FinalExamStudentSeatVisual::OnCreated() {
    OpenDoors();
}

void FinalExamStudentSeatVisual::OnDestroyed() {
    releases.Clear();
    StudentSeatVisual::OnDestroyed();
}

void FinalExamStudentSeatVisual::Initialize(IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) {
    StudentSeatVisual::Initialize(seat, parent);
    // Without a parent there is no map, no feedback and no release signal: CellCenter then gives
    // the origin and bubbles are skipped.
    if (!parent) return;
    mapManager = parent->Resolve<Abstraction::IMapManager>();
    studentEmotionFeedback = parent->Resolve<Abstraction::Feedback::IStudentEmotionFeedbackManager>();
    releases.Follow(parent->Resolve<Abstraction::Student::IStudentManager>());
}

Vec3 FinalExamStudentSeatVisual::CellCenter(Vec3Int cell) const {
    const auto* grid = mapManager ? mapManager->Grid() : nullptr;
    return grid ? grid->GetCellCenterWorld(cell) : Vec3{};
}

void FinalExamStudentSeatVisual::InitializeJudge(FinalExamJudge* judgeTemplate) {
    if (judge || !judgeTemplate || !SeatInfo()) return;
    // The judge stands at a fixed offset from the seat's cell: with the default offsets 1 and -16,
    // a seat at (5, 20) puts it at (6, 4).
    const Vec3Int seat = SeatInfo()->GridPosition();
    auto& copy = GetScene().Instantiate(judgeTemplate->Object(), &Object());
    copy.SetActive(true);
    copy.GetTransform().SetPosition(CellCenter({seat.x + judgeXOffset, seat.y + judgeYOffset, 0}));
    copy.GetTransform().SetLocalRotationZ(0);
    judge = copy.GetComponent<FinalExamJudge>();
}

void FinalExamStudentSeatVisual::OpenDoors() {
    doorsOpenNow = true;
    if (doorsOpen) doorsOpen->SetActive(true);
    if (doorsClosed) doorsClosed->SetActive(false);
}

void FinalExamStudentSeatVisual::CloseDoors() {
    doorsOpenNow = false;
    if (doorsOpen) doorsOpen->SetActive(false);
    if (doorsClosed) doorsClosed->SetActive(true);
}

void FinalExamStudentSeatVisual::TriggerJudgeSign(bool success) {
    if (judge) judge->TriggerSign(success);
}

void FinalExamStudentSeatVisual::ShowStudentEmotion(Abstraction::Student::StudentEmotion emotion) {
    if (studentEmotionFeedback && studentTransform) studentEmotionFeedback->Show(studentTransform, emotion, 0);
}

void FinalExamStudentSeatVisual::SetDogShown(IStudent* student, bool shown) {
    if (auto* dog = DogOf(student)) dog->SetVisualActive(shown);
}

void FinalExamStudentSeatVisual::SetStudentShown(IStudent* student, bool shown) {
    if (auto* t = student->Transform()) t->Object().SetActive(shown);
    // Erased first in both cases, so a student hidden twice is still listed once.
    std::erase(hidden, student);
    if (!shown) hidden.push_back(student);
}

// The base class's start is not called here but inside the routine, after the seat is paused.
void FinalExamStudentSeatVisual::SeatStartedInternal(IStudent* student, float processingTime, float endTime,
                                                     IStudentSeatInfo* seat) {
    if (!student) return;
    // A restored student sits with its time partly spent: its dog takes the lane's place at once.
    if (student->RemainingTime() > 0)
        if (auto* dog = DogOf(student)) dog->SetCustomLocalPosition(FinalExamDogCustomPosition);
    StartRoutine(StudentPath(student, processingTime, endTime, seat));
}

Engine::Core::Routine FinalExamStudentSeatVisual::StudentPath(IStudent* student, float processingTime, float endTime,
                                                              IStudentSeatInfo* seat) {
    StudentReleaseWatch::Scope watch(releases, student);
    const int32_t x = CurrentCell(student).x;
    // The last position is the exit spot, so n - 1 phases can play. With n = 6 a passing student
    // has the limit 6 and passes phases 0 to 4; with a drawn limit of 2, sit and come pass, stay
    // fails, and the rest is skipped.
    const int32_t n = static_cast<int32_t>(examPhaseYPositions.size());
    // A passing student passes every phase; a failing one fails exactly the phase at its limit.
    const int32_t passLimit = seat->IsSuccess() ? n : GetScene().App().Random().Range(0, std::max(n - 1, 1));
    const auto phaseY = [this](int32_t i) { return examPhaseYPositions[static_cast<size_t>(i)]; };
    walking = true;
    played.clear();
    // Paused before the first wait, so the station cannot finish the student while the walk still
    // needs it.
    seat->SetIsPaused(true);
    // The bar shows from the seat's start, as full as the lesson is, also while the student
    // steps into the lane.
    StudentSeatVisual::SeatStartedInternal(student, processingTime, endTime, seat);
    const Vec3Int seatCell = seat->GridPosition();
    student->DestinationQueue()->Enqueue({x, seatCell.y - 1, 0});
    // Released is tested first in each of these conditions, so a student that went back to the
    // pool is not asked for its path.
    auto arrived = [&] { return watch.Released() || Arrived(student); };
    co_await Engine::Core::WaitUntil{arrived};
    if (watch.Released()) {
        walking = false;
        co_return;
    }
    CloseDoors();
    // The doors stay closed until the lesson's time is over; only then do the phases begin. If
    // that time has already passed, the wait ends at once.
    auto examTimeOver = [&] { return watch.Released() || Now() >= endTime; };
    co_await Engine::Core::WaitUntil{examTimeOver};
    auto animationOver = [&] { return watch.Released() || !shouldWaitForAnimation; };
    for (int32_t i = 0; i < n - 1 && !watch.Released(); ++i) {
        const auto phase = static_cast<FinalExamPhases>(i);
        const bool passed = i < passLimit;
        student->DestinationQueue()->Enqueue({x, phaseY(i), 0});
        co_await Engine::Core::WaitUntil{arrived};
        if (watch.Released()) break;
        SetStudentShown(student, false);
        SetDogShown(student, false);
        // Set before the clip starts: set afterwards, it would overwrite an end event raised while
        // the clip is being started, and the wait below would not end.
        shouldWaitForAnimation = true;
        played.emplace_back(phase, passed);
        // The clip is drawn where the student stands, which after the arrival is the phase's cell.
        if (examPhases) examPhases->PlayAnimation(phase, passed, student->Position());
        co_await Engine::Core::WaitUntil{animationOver};
        if (watch.Released()) break;
        // The stay ends with the handler called over to the next cell.
        if (phase == FinalExamPhases::Stay) student->SetPosition(CellCenter({x, phaseY(i + 1), 0}));
        // A passed sit or stay leaves the dog in the animation's last picture for the next phase.
        if (!(passed && (phase == FinalExamPhases::Sit || phase == FinalExamPhases::Stay))) {
            SetDogShown(student, true);
            if (examPhases) examPhases->PlayIdleAnimation();
        }
        // Shown again after each phase, since the student walks to the next cell itself, even
        // while the dog stays in the clip's last picture.
        SetStudentShown(student, true);
        if (!passed) {
            // A failed phase ends the walk: the student goes straight to the last position, the
            // exit spot.
            student->DestinationQueue()->Enqueue({x, phaseY(n - 1), 0});
            break;
        }
    }
    // A release during a clip leaves the flag set; cleared here, it does not carry over to the
    // next student.
    shouldWaitForAnimation = false;
    if (watch.Released()) {
        walking = false;
        co_return;
    }
    // Needed when the last phase was a passed sit or stay, which leaves the dog hidden: with four
    // positions, for example, the stay is the last one.
    SetDogShown(student, true);
    OpenDoors();
    // Releasing the pause lets the station finish the student, so it comes after the dog is back
    // and the doors are open.
    seat->SetIsPaused(false);
    // The station now sends the student out; its dog keeps the lane's place until the student
    // passes two cells beyond the exit spot or leaves the lane's column, whichever comes first
    // (the shipped way out, diagonal first, leaves the column at its first step).
    const Vec3Int beyond{x, phaseY(n - 1) - 2, 0};
    // With the exit spot at y 4 the cell beyond is y 2 in the same column. Any change of column
    // also ends the wait, so a path that never crosses that cell does not hold the routine.
    auto leftLane = [&] {
        if (watch.Released()) return true;
        const Vec3Int c = CurrentCell(student);
        return c == beyond || c.x != x;
    };
    co_await Engine::Core::WaitUntil{leftLane};
    // Cleared before the release test, so the lane stops counting as walking on both ways out.
    walking = false;
    if (watch.Released()) co_return;
    // Only now does the dog give up the lane's offset, and only for a student that was not
    // released.
    if (auto* dog = DogOf(student)) dog->ClearLocalCustomPosition();
}

}  // namespace Game::Station::Visuals
