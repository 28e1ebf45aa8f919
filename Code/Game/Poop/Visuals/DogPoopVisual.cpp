/*
 * Binds a pooled picture to one mess at a time and follows that mess through its events. Activate
 * connects to the mess and shows it if it is already active; later changes arrive through
 * ActiveChanged, which either shows the picture or unbinds it and gives it back to the pool. A tap
 * does not release the picture itself but ends the mess, so both ways of ending take the same
 * path.
 */
#include "Game/Poop/Visuals/DogPoopVisual.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Game/Core/Visuals/ActorVisualBase.h"

namespace Game::Poop::Visuals {

void DogPoopVisual::OnCreated() {
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    if (cellClickListener) tap = cellClickListener->OnClick().Connect([this] { CleanPoop(); });
}

void DogPoopVisual::OnDisabled() {
    if (fliesRoutine.IsRunning()) StopRoutine(fliesRoutine);
}

void DogPoopVisual::OnDestroyed() {
    tap.Disconnect();
    Unbind();
}

void DogPoopVisual::Activate(const std::shared_ptr<DogPoop>& mess, PoopManager* manager) {
    // A reused picture must drop its connections to the previous mess before it takes the new one.
    Unbind();
    poop = mess;
    poopManager = manager;
    if (cellClickListener) cellClickListener->SetCell(mess->GridPosition());
    GetTransform().SetPosition(mess->Position());
    const int32_t order = Core::Visuals::ActorVisualBase<>::SortingOrderOf(mess->CellFloor());
    for (auto* r : {spriteRenderer, fliesRenderer, shadowRenderer})
        if (r) r->SetSortingOrder(order);
    activeChanged = mess->ActiveChanged().Connect([this](DogPoop& p) { PoopActiveChanged(p); });
    // Stepping on mess is heard only while its picture is on screen.
    hpReduced = mess->HpReduced().Connect([this](DogPoop&) {
        if (audioManager && IsActiveAndEnabled()) audioManager->PlaySfx(Framework::Abstraction::SfxEnum::StepOnPoop, StepSoundSafety);
    });
    if (mess->IsActive()) Show();
}

void DogPoopVisual::Show() {
    if (!poop) return;
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    // Keeps the index inside the sprite list: with three sprites a kind of 5 becomes 2. The inner
    // max keeps the upper bound at 0 when the list is empty.
    const int32_t kind = std::clamp(static_cast<int32_t>(poop->Type()), 0,
                                    std::max(static_cast<int32_t>(sprites.size()) - 1, 0));
    if (spriteRenderer && !sprites.empty()) spriteRenderer->SetSprite(sprites[static_cast<size_t>(kind)]);
    if (shadowRenderer) shadowRenderer->SetEnabled(kind == 0);
    const double now = GetScene().App().GetTime().time;
    const double age = now - poop->CreationTime();
    if (age >= TimeToFiles) {
        if (animator) animator->Play(FilesActive);
        return;
    }
    if (animator) animator->Play(FilesIdle);
    if (fliesRoutine.IsRunning()) StopRoutine(fliesRoutine);
    // The end time is the mess's creation time plus a minute, however late it is shown: made at 70
    // and shown at 100, its age is 30 and the flies turn busy at 130.
    if (IsActiveAndEnabled()) fliesRoutine = StartRoutine(FliesRoutine(now + TimeToFiles - age));
}

Engine::Core::Routine DogPoopVisual::FliesRoutine(double until) {
    while (GetScene().App().GetTime().time < until) co_await Engine::Core::NextFrame{};
    if (animator) animator->Play(FilesActive);
}

void DogPoopVisual::Hide() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

void DogPoopVisual::PoopActiveChanged(DogPoop& mess) {
    if (mess.IsActive()) {
        Show();
        return;
    }
    Hide();
    // Unbinding comes before the release, so the pool gets back a picture that holds no mess.
    Unbind();
    if (pool) pool->Release(this);
}

void DogPoopVisual::Unbind() {
    activeChanged.Disconnect();
    hpReduced.Disconnect();
    poop.reset();
}

void DogPoopVisual::CleanPoop() {
    if (!poop) return;
    // Held here: the release below unbinds the picture while the mess is still being ended.
    auto mess = poop;
    // Set before the mess is deactivated, so that listeners to ActiveChanged can already tell that
    // it was cleaned.
    mess->SetIsCleaned(true);
    if (mess->IsActive()) mess->SetIsActive(false);
}

}  // namespace Game::Poop::Visuals
