/*
 * Shows a student's dog and moves it in one of two ways. While isFollow is set, direction and
 * walking come from the student's path; SetPosition ends that and places the dog by hand. The
 * student's rank, counted against the thresholds in progression, feeds the visibility.
 * SetActorInternal ties the visual to a student and ClearInternal undoes it, so one visual can
 * serve several students in turn.
 */
#include "Game/Student/Dog/DogVisual.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Student/Dog/StudentDog.h"

namespace Game::Student::Dog {

void DogVisual::SetActorInternal(Abstraction::Student::IStudent* student) {
    if (auto* dog = dynamic_cast<StudentDog*>(student->Dog())) dog->SetVisual(this);
    actorPath = student->Path();
    rankConnection = student->RankChanged().Connect([this](uint32_t rank) { RankChanged(rank); });
    if (actorPath)
        cellConnection = actorPath->CurrentCellChanged().Connect([this] { CurrentCellChanged(actorPath->CurrentCell()); });
    // The result is ignored because visibility must be set for a new student even if no threshold
    // is reached.
    AdvanceRank(student->Rank());
    UpdateVisibility();
    if (actorPath) CurrentCellChanged(actorPath->CurrentCell());
    isFollow = true;
    // Remembered as the home parent, to which ClearParent and ClearInternal return the dog.
    parentObject = Object().Parent();
    isActive = true;
}

void DogVisual::ClearInternal() {
    rankConnection.Disconnect();
    cellConnection.Disconnect();
    rankIndex = 0;
    shownAtAnyRank = false;
    // Undo what the stations did, so the next student gets a dog that follows at its offset.
    if (parentObject && Object().Parent() != parentObject) Object().SetParent(parentObject, false);
    isFollow = true;
    isCustomLocalPosition = false;
    // A local position is relative to the parent, so it is reset only after the home parent is
    // back.
    GetTransform().SetLocalPosition(defaultLocalPosition);
    if (!Object().ActiveSelf()) Object().SetActive(true);
    isActive = false;
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    // The dog may already have another visual; only a link that still points here is cleared.
    if (auto* dog = dynamic_cast<StudentDog*>(Actor()->Dog()); dog && dog->Visual() == this) dog->SetVisual(nullptr);
    actorPath = nullptr;
}

void DogVisual::RankChanged(uint32_t rank) {
    // Once every threshold is passed, a further rank can change nothing.
    if (rankIndex >= progression.size()) return;
    if (AdvanceRank(rank)) UpdateVisibility();
}

bool DogVisual::AdvanceRank(uint32_t rank) {
    // With thresholds 5, 10, 20, rank 12 moves the index from 0 to 2 and returns true; rank 15
    // then returns false. The thresholds must ascend, as the loop stops at the first one not
    // reached. The index never falls here, even if the rank does.
    const uint32_t before = rankIndex;
    while (rankIndex < progression.size() && rank >= progression[rankIndex]) ++rankIndex;
    return rankIndex != before;
}

void DogVisual::UpdateVisibility() {
    if (spriteRenderer) spriteRenderer->SetEnabled(IsShown());
    isEnabled = IsShown();
}

Engine::Core::Vec3 DogVisual::GetMovementVector() {
    return isFollow && actorPath ? actorPath->MovementVector() : lookDirection;
}

void DogVisual::UpdatePosition() {
    const bool mirrored = spriteRenderer && spriteRenderer->FlipX();
    trans->SetLocalPosition(mirrored ? mirrorLocalPosition : defaultLocalPosition);
}

void DogVisual::UpdateAnimatorTriggers() {
    // A dog placed by hand keeps the walking state it was given, whatever the student's path does.
    if (!isFollow || !actorPath) return;
    SetWalking(!actorPath->IsFinished() && !actorPath->Pause());
}

void DogVisual::SetPosition(Engine::Core::Vec3 worldPosition, Engine::Core::Vec3 look, bool overrideZ) {
    isFollow = false;
    // Unless the caller overrides it, the dog keeps its current depth and moves only in x and y.
    if (!overrideZ) worldPosition.z = GetTransform().Position().z;
    GetTransform().SetPosition(worldPosition);
    SetWalking(false);
    // A look vector shorter than about 0.00001, such as zero, has no usable direction, so the
    // former one stays.
    if (look.x * look.x + look.y * look.y + look.z * look.z >= 1e-10f) lookDirection = look;
}

void DogVisual::SetVisualActive(bool active) {
    Object().SetActive(active);
    isActive = active;
}

void DogVisual::SetShownAtAnyRank(bool shown) {
    shownAtAnyRank = shown;
    UpdateVisibility();
}

void DogVisual::SetParent(Engine::Core::Transform* parent) {
    Object().SetParent(parent ? &parent->Object() : nullptr, true);
    SetWalking(false);
}

void DogVisual::ClearParent() {
    if (parentObject) Object().SetParent(parentObject, true);
}

void DogVisual::SetCustomLocalPosition(Engine::Core::Vec3 localPosition) {
    GetTransform().SetLocalPosition(localPosition);
    isCustomLocalPosition = true;
}

void DogVisual::PlayAnimation(int32_t animationHash) {
    if (animator) animator->Play(animationHash);
}

void DogVisual::ResetAnimation() {
    if (animator) animator->Play(Idle);
}

}  // namespace Game::Student::Dog
