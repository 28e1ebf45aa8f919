#include "Game/Station/Visuals/MidExamSeatVisual.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Station/Visuals/MidExamVisuals.h"

namespace Game::Station::Visuals {

using Abstraction::Station::IStudentSeatInfo;
using Abstraction::Student::IStudent;
using Engine::Core::Vec3;
using Engine::Tween::Ease;
using Engine::Tween::Sequence;
using Engine::Tween::Tweens;

void MidExamSeatVisual::OnCreated() {
    StudentSeatVisual::OnCreated();
    if (dogVisual) dogAnimator = dogVisual->Object().GetComponentInChildren<Engine::Render::Animator>(true);
    SetScale(shitVisual, {0, 0, 0});
}

void MidExamSeatVisual::OnDestroyed() {
    // The sequence's steps call back into this picture.
    sequence.Kill();
    StudentSeatVisual::OnDestroyed();
}

void MidExamSeatVisual::Initialize(IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) {
    StudentSeatVisual::Initialize(seat, parent);
    if (parent) {
        audioManager = parent->Resolve<Framework::Abstraction::IAudioManager>();
        unlockPropVfxFeedback = parent->Resolve<Abstraction::Feedback::IUnlockPropVfxFeedback>();
        camera = parent->Resolve<Abstraction::ICamera>();
    }
    // The booth's choice of scene is decoration: drawn from the room's own source when it has one.
    if (auto* room = dynamic_cast<MidExamVisuals*>(parent)) random = &room->DecorationRandom();
    if (dogVisual) dogStartingPosition = dogVisual->Position();
}

void MidExamSeatVisual::SeatStartedInternal(IStudent* student, float processingTime, float endTime,
                                            IStudentSeatInfo* seat) {
    // A student seated while the booth still plays for the one before (released from the seat
    // mid-sequence) gets the booth tidied at once: the earlier sequence ends with all its steps,
    // showing its student again, before this student's hold begins.
    StopRoutine(routine);
    if (sequence.IsActive()) sequence.Complete();
    StudentSeatVisual::SeatStartedInternal(student, processingTime, endTime, seat);
    // A booth that is not shown cannot run its routine: it holds nothing, so the seat never
    // waits for a sequence that cannot come.
    if (!IsActiveAndEnabled()) return;
    if (auto* main = SeatInfo()) main->SetIsPaused(true);
    routine = StartRoutine(SequenceRoutine());
}

void MidExamSeatVisual::OnDisabled() {
    // Hidden while it waits for the exam's end, the routine ends with it: let the seat go. A
    // sequence already playing runs on and lets it go at its end.
    if (routine.IsRunning() && !sequence.IsActive())
        if (auto* main = SeatInfo()) main->SetIsPaused(false);
    routine = {};
}

Engine::Core::Routine MidExamSeatVisual::SequenceRoutine() {
    co_await Engine::Core::NextFrame{};
    IStudentSeatInfo* seat = SeatInfo();
    while (seat && seat->Progress() < ProgressToShow) co_await Engine::Core::NextFrame{};
    IStudent* student = CurrentStudent();
    Sequence s = Tweens::NewSequence();
    ShowDog(s);
    if (seat && seat->IsSuccess())
        ExamSuccess(s, student);
    else
        ExamFailed(s);
    sequence = s;
}

void MidExamSeatVisual::ShowDog(Sequence& s) {
    s.AppendCallback([this] {
        SetScale(dogVisual, {1, 1, 1});
        if (dogVisual) dogVisual->SetPosition(dogStartingPosition);
        SetShown(dogVisual, true);
        if (doorAnimator) doorAnimator->SetEnabled(true);
        PlayDoor(Open);
        SetDogFloat(Direction, -1);
        SetDogBool(IsWalking, true);
    });
    if (targetTransform) DogMove(s, targetTransform->Position(), WalkOutTime, WalkOutDelay);
    s.AppendCallback([this] { SetDogBool(IsWalking, false); });
}

void MidExamSeatVisual::ExamSuccess(Sequence& s, IStudent* student) {
    if (Random().Value() > 0.5f) {
        DogState(s, Hop, HopTime);
    } else {
        DogState(s, Sniff, SuccessSniffTime);
        DogState(s, Smile, SmileTime);
    }
    s.AppendCallback([this] {
        PlayDog(Idle);
        SetDogBool(IsWalking, true);
    });
    if (studentVisual) DogMove(s, studentVisual->Position(), ToStudentTime, 0);
    Engine::Core::Transform* real = student ? student->Transform() : nullptr;
    s.AppendCallback([this, real] {
        SetScale(dogVisual, {-1, 1, 1});
        SetShown(studentVisual, true);
        SetShown(real, false);
    });
    DogState(s, Hop, LeadOutHopTime);
    s.AppendCallback([this, real] {
        if (unlockPropVfxFeedback && studentVisual)
            unlockPropVfxFeedback->Show(studentVisual->Position() + EffectOffset, EffectSize);
        SetShown(studentVisual, false);
        SetShown(real, true);
        SetShown(dogVisual, false);
        SetScale(shitVisual, {0, 0, 0});
        PlayDoor(Close);
        if (auto* main = SeatInfo()) main->SetIsPaused(false);
    });
}

void MidExamSeatVisual::ExamFailed(Sequence& s) {
    if (Random().Value() > 0.5f) {
        s.AppendInterval(BeforePoopTime);
        s.AppendCallback([this] {
            SetDogFloat(Direction, 1);
            PlayDog(Poop);
        });
        if (shitVisual) {
            s.Append(Tweens::Scale(*shitVisual, 1.0f, MessGrowTime).SetEase(Ease::Linear));
            s.Join(Tweens::Jump(*shitVisual, shitVisual->Position(), MessJumpHeight, 1, MessJumpTime));
        } else {
            s.AppendInterval(MessGrowTime);
        }
        s.AppendInterval(AfterPoopTime);
    } else {
        DogState(s, Sniff, FailSniffTime);
    }
    s.AppendCallback([this] {
        PlayDog(Idle);
        SetDogFloat(Direction, 1);
        SetDogBool(IsWalking, true);
    });
    DogMove(s, dogStartingPosition, WalkBackTime, WalkBackDelay);
    s.AppendCallback([this] {
        SetShown(dogVisual, false);
        SetDogBool(IsWalking, false);
        PlayDoor(Close);
        if (auto* main = SeatInfo()) main->SetIsPaused(false);
        SetScale(shitVisual, {0, 0, 0});
    });
}

Engine::Core::IRandom& MidExamSeatVisual::Random() const { return random ? *random : GetScene().App().Random(); }

void MidExamSeatVisual::DogState(Sequence& s, const char* state, float seconds) {
    s.AppendCallback([this, state] { PlayDog(state); });
    s.AppendInterval(seconds);
}

void MidExamSeatVisual::DogMove(Sequence& s, Vec3 to, float seconds, float delay) {
    // Without a dog the walk still takes its time, so the hold does not shrink with the data.
    if (!dogVisual) {
        s.AppendInterval(delay + seconds);
        return;
    }
    s.Append(Tweens::Move(*dogVisual, to, seconds).SetEase(Ease::Linear).SetDelay(delay));
}

void MidExamSeatVisual::SeatOnStudentFinished(IStudent* student) {
    StudentSeatVisual::SeatOnStudentFinished(student);
    auto* main = SeatInfo();
    if (main && main->IsSuccess() && BoothOnScreen() && audioManager && successSfx) audioManager->PlaySfx(successSfx);
}

bool MidExamSeatVisual::BoothOnScreen() const {
    auto* view = camera ? camera->MainCamera() : nullptr;
    return spriteRenderer && view && spriteRenderer->IsActiveAndEnabled() && spriteRenderer->IsInView(*view);
}

void MidExamSeatVisual::PlayDog(const char* state) {
    if (dogAnimator) dogAnimator->Play(state);
}
void MidExamSeatVisual::PlayDoor(const char* state) {
    if (doorAnimator) doorAnimator->Play(state);
}
void MidExamSeatVisual::SetDogBool(const char* name, bool value) {
    if (dogAnimator) dogAnimator->SetBool(name, value);
}
void MidExamSeatVisual::SetDogFloat(const char* name, float value) {
    if (dogAnimator) dogAnimator->SetFloat(name, value);
}
void MidExamSeatVisual::SetScale(Engine::Core::Transform* t, Vec3 scale) {
    if (t) t->SetLocalScale(scale);
}
void MidExamSeatVisual::SetShown(Engine::Core::Transform* t, bool shown) {
    if (t) t->Object().SetActive(shown);
}

}  // namespace Game::Station::Visuals
