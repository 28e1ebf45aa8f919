/*
 * Binding a picture to a student subscribes it to the student's path, rank, disgust and dog
 * events, and those handlers swap the animator controller, show emotion bubbles or start the mess
 * routine. The mess routine pauses the path, waits, and finishes through EndPoopAnimation.
 * Disabling, clearing and a second mess stop the routine and call the same method, so the pause
 * and the pending mess are settled on these routes too. One disgust bubble is tracked at a time
 * and is forgotten when it finishes.
 */
#include "Game/Student/Visuals/StudentVisuals.h"

#include "Engine/Core/Application.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/PoopType.h"
#include "Game/Abstraction/Student/IStudentDog.h"
#include "Game/Student/StudentType.h"

namespace Game::Student::Visuals {

using Abstraction::Student::StudentEmotion;

void StudentVisuals::OnCreated() {
    ActorVisualBase::OnCreated();
    studentTypeManager = Resolve<Abstraction::Student::IStudentTypeManager>();
    emotionFeedbackManager = Resolve<Abstraction::Feedback::IStudentEmotionFeedbackManager>();
}

void StudentVisuals::OnEnabled() {
    auto* student = Actor();
    if (!student) return;
    // The first frame drawn already shows the student where it is, in the right pose.
    UpdateWorldPosition(student->Position());
    CalculateFaceDirection(GetMovementVector());
    if (animator) animator->Step(Engine::Core::Application::Current().GetTime().deltaTime);
}

void StudentVisuals::OnDisabled() {
    ReleaseEmotion();
    // Hiding the picture (a changing booth, a seat's figure) stops its routines: a mess animation
    // cut short that way still puts out its mess and frees the path, as a release does.
    if (poopInProgress) {
        // The routine is stopped first, so that its own call to EndPoopAnimation after the wait
        // cannot follow this one and unpause a path that something else has paused since.
        StopRoutine(poopRoutine);
        EndPoopAnimation();
    }
}

void StudentVisuals::OnDestroyed() {
    emotionFinished.Disconnect();
    studentConnections.Clear();
}

void StudentVisuals::SetActorInternal(Abstraction::Student::IStudent* student) {
    auto* path = student->Path();
    // The handler keeps the raw path pointer, so these connections must be gone before the path
    // is; clearing and destroying the picture both drop them.
    studentConnections += path->CurrentCellChanged().Connect([this, path] { CurrentCellChanged(path->CurrentCell()); });
    studentConnections += student->RankChanged().Connect([this](uint32_t) { ApplyLook(); });
    studentConnections += student->DisgustLevelChanged().Connect([this](int32_t level) { DisgustLevelChanged(level); });
    studentConnections += student->Dog()->Poop().Connect([this](Abstraction::IDogPoop* dogPoop) {
        if (!dogPoop || !IsActiveAndEnabled()) return;
        // A second mess during the first ends the first one at once. Otherwise poopInProgress
        // would be overwritten and the first mess never activated.
        if (poopRoutine.IsRunning()) {
            StopRoutine(poopRoutine);
            EndPoopAnimation();
        }
        poopRoutine = StartRoutine(PoopAnimationRoutine(dogPoop));
    });
    // The connections report later changes only, so the direction, cell and look of this moment
    // are applied once by hand.
    CalculateFaceDirection(path->MovementVector());
    if (dogVisual) dogVisual->SetActor(student);
    CurrentCellChanged(path->CurrentCell());
    ApplyLook();
}

void StudentVisuals::ClearInternal() {
    studentConnections.Clear();
    // A student released mid-mess leaves its mess counting and its path free.
    if (poopRoutine.IsRunning()) {
        // EndPoopAnimation reaches the path through Actor(), so this has to run while the student
        // is still bound.
        StopRoutine(poopRoutine);
        EndPoopAnimation();
    }
    poopRoutine.Reset();
    if (dogVisual) dogVisual->Clear();
    // The picture is reused, and the next student must get its own one-time bubble.
    playedPoopEmoji = false;
    studentType = nullptr;
}

Engine::Core::Vec3 StudentVisuals::GetMovementVector() { return Actor()->Path()->MovementVector(); }

bool StudentVisuals::ShouldUpdate() {
    // A finished path leaves the picture where it is, unless the student was set somewhere else.
    auto* student = Actor();
    if (!student->Path()->IsFinished()) return true;
    const auto at = trans->Position();
    const auto want = student->Position();
    return at.x != want.x || at.y != want.y || at.z != want.z;
}

void StudentVisuals::UpdateAnimatorTriggers() {
    auto* path = Actor()->Path();
    SetWalking(!path->IsFinished() && !path->Pause());
}

void StudentVisuals::ApplyLook() {
    if (!studentTypeManager) return;
    // The rank is the key of the type lookup. A type without a visual model keeps the current
    // controller but is still recorded as worn.
    auto* type = studentTypeManager->GetStudentType(static_cast<int32_t>(Actor()->Rank()));
    if (!type) return;
    auto* known = dynamic_cast<StudentType*>(type);
    if (known && animator && known->Data().VisualModel()) animator->SetController(known->Data().VisualModel());
    studentType = type;
}

// Up to 50 nothing is shown, from 51 to 99 the Poop bubble appears once per binding, and from 100
// Stinky appears on each change. Levels 40, 60, 80, 100 give nothing, Poop, nothing, Stinky.
void StudentVisuals::DisgustLevelChanged(int32_t level) {
    if (level <= 50) return;
    if (level >= 100) {
        ShowEmotion(StudentEmotion::Stinky, -1);
        return;
    }
    if (playedPoopEmoji) return;
    ShowEmotion(StudentEmotion::Poop, 3);
    playedPoopEmoji = true;
}

void StudentVisuals::ShowEmotion(StudentEmotion emotion, float lifetime) {
    ReleaseEmotion();
    if (!emotionFeedbackManager) return;
    currentEmotionFeedback = emotionFeedbackManager->Show(trans, emotion, lifetime);
    if (!currentEmotionFeedback) return;
    // The bubble can end by itself, and the pointer is dropped then so that a later ReleaseEmotion
    // does not release it again.
    emotionFinished = currentEmotionFeedback->Finished().Connect([this] {
        currentEmotionFeedback = nullptr;
        emotionFinished.Disconnect();
    });
}

void StudentVisuals::ReleaseEmotion() {
    if (auto* bubble = currentEmotionFeedback) {
        // Release raises Finished, which forgets the bubble; forget it anyway for a bubble that
        // does not.
        bubble->Release();
        currentEmotionFeedback = nullptr;
        emotionFinished.Disconnect();
    }
}

Engine::Core::Routine StudentVisuals::PoopAnimationRoutine(Abstraction::IDogPoop* dogPoop) {
    // Recorded before the wait, because an interruption finds the mess to activate only through
    // this member.
    poopInProgress = dogPoop;
    Actor()->Path()->SetPause(true);
    if (dogVisual)
        dogVisual->PlayAnimation(
            Engine::Render::AnimatorHash(dogPoop->Type() == Abstraction::PoopType::Pee ? Pee : Poop));
    // This bubble is not stored, so ReleaseEmotion does not cut it short.
    if (emotionFeedbackManager) emotionFeedbackManager->Show(trans, StudentEmotion::Embarrassed, 0);
    co_await Engine::Core::WaitSeconds{PoopAnimationSeconds};
    EndPoopAnimation();
}

// Shared by the normal end and the interruptions. Clearing poopInProgress makes a repeated call
// skip the activation.
void StudentVisuals::EndPoopAnimation() {
    if (dogVisual) dogVisual->ResetAnimation();
    if (poopInProgress) poopInProgress->SetIsActive(true);
    poopInProgress = nullptr;
    if (auto* student = Actor()) student->Path()->SetPause(false);
}

}  // namespace Game::Student::Visuals
