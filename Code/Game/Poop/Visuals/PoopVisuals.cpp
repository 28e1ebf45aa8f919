// The mess and prints pictures and their pools.
#include <algorithm>

#include "Engine/Core/Application.h"
#include "Game/Core/Visuals/ActorVisualBase.h"
#include "Game/Poop/Visuals/MessVisualPool.h"
#include "Game/Poop/Visuals/PoopVisualPool.h"

namespace Game::Poop::Visuals {

using Engine::Core::Vec3;

namespace {
int32_t SortingOrder(Abstraction::CellFloor floor) { return Core::Visuals::ActorVisualBase<>::SortingOrderOf(floor); }
}  // namespace

// ---- The mess picture -------------------------------------------------------------------------

void DogPoopVisual::OnCreated() {
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    if (cellClickListener) tap = cellClickListener->OnClick().Connect([this] { CleanPoop(); });
}

// Show starts the flies routine only on an active, enabled picture; this is the other half of that
// rule.
void DogPoopVisual::OnDisabled() {
    if (fliesRoutine.IsRunning()) StopRoutine(fliesRoutine);
}

void DogPoopVisual::OnDestroyed() {
    tap.Disconnect();
    Unbind();
}

void DogPoopVisual::Initialize(PoopVisualPool* owner) { pool = owner; }

void DogPoopVisual::Activate(const std::shared_ptr<DogPoop>& mess, PoopManager* manager) {
    // The picture is reused, so the connections to its previous mess must go before the new one is
    // bound.
    Unbind();
    poop = mess;
    poopManager = manager;
    if (cellClickListener) cellClickListener->SetCell(mess->GridPosition());
    GetTransform().SetPosition(mess->Position());
    const int32_t order = SortingOrder(mess->CellFloor());
    for (auto* r : {spriteRenderer, fliesRenderer, shadowRenderer})
        if (r) r->SetSortingOrder(order);
    activeChanged = mess->ActiveChanged().Connect([this](DogPoop& p) { PoopActiveChanged(p); });
    // Stepping on mess is heard only while its picture is on screen.
    hpReduced = mess->HpReduced().Connect([this](DogPoop&) {
        if (audioManager && IsActiveAndEnabled()) audioManager->PlaySfx(Framework::Abstraction::SfxEnum::StepOnPoop, 0);
    });
    // A mess that is not active yet stays hidden until its ActiveChanged brings the picture to
    // Show.
    if (mess->IsActive()) Show();
}

void DogPoopVisual::Show() {
    if (!poop) return;
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    // A type past the end takes the last sprite: with 3 sprites, type 5 becomes 2. With no sprites
    // the upper bound is held at 0, which keeps the clamp's range valid.
    const int32_t kind = std::clamp(static_cast<int32_t>(poop->Type()), 0,
                                    std::max(static_cast<int32_t>(sprites.size()) - 1, 0));
    if (spriteRenderer && !sprites.empty()) spriteRenderer->SetSprite(sprites[static_cast<size_t>(kind)]);
    // Only the first kind has a shadow.
    if (shadowRenderer) shadowRenderer->SetEnabled(kind == 0);
    const double now = GetScene().App().GetTime().time;
    // The age counts from the mess's creation, not from when it got its picture, so a mess shown
    // late can have its flies at once.
    const double age = now - poop->CreationTime();
    if (age >= TimeToFiles) {
        if (animator) animator->Play(FilesActive);
        return;
    }
    if (animator) animator->Play(FilesIdle);
    if (fliesRoutine.IsRunning()) StopRoutine(fliesRoutine);
    // The end time equals CreationTime + TimeToFiles: for a mess made at 100 and shown at 104, now
    // - age is 100 again. Calling Show twice therefore doesn't postpone the flies.
    if (IsActiveAndEnabled()) fliesRoutine = StartRoutine(FliesRoutine(now + TimeToFiles - age));
}

Engine::Core::Routine DogPoopVisual::FliesRoutine(double until) {
    while (GetScene().App().GetTime().time < until) co_await Engine::Core::NextFrame{};
    if (animator) animator->Play(FilesActive);
}

void DogPoopVisual::Hide() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
}

// Handles both directions of the change: an active mess is shown, an ended one gives up its
// picture.
void DogPoopVisual::PoopActiveChanged(DogPoop& mess) {
    if (mess.IsActive()) {
        Show();
        return;
    }
    Hide();
    // Unbound before the release, so the picture goes back to the pool with no mess and no live
    // connections.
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
    // Marked as cleaned before it is ended, so whoever hears the active change already finds the
    // mark. The robot ends a mess without setting this mark.
    mess->SetIsCleaned(true);
    // Checked again so that a mess no longer active is not ended a second time.
    if (mess->IsActive()) mess->SetIsActive(false);
}

void PoopVisualPool::OnCreated() {
    ObjectPoolBase::OnCreated();
    // A manager that is already set is kept. The cast gives null when the resolved service is not
    // a PoopManager, and the pool then logs an error and listens to nothing.
    if (!poopManager) poopManager = dynamic_cast<PoopManager*>(Resolve<Abstraction::IPoopManager>());
    if (!poopManager) {
        Engine::Core::Log::Error("{} on '{}' has no mess manager", Name(), ObjectName());
        return;
    }
    connection = poopManager->NewPoop().Connect([this](const std::shared_ptr<DogPoop>& p) {
        if (DogPoopVisual* visual = Get()) visual->Activate(p, poopManager);
    });
}

DogPoopVisual* PoopVisualPool::OnCreate() {
    DogPoopVisual* visual = ObjectPoolBase::OnCreate();
    // The picture needs its pool to release itself when its mess ends; it waits inactive until it
    // is handed out.
    visual->Initialize(this);
    visual->Object().SetActive(false);
    return visual;
}

void PoopVisualPool::OnGet(DogPoopVisual* element) {
    // Must be active before Activate runs: Show starts the flies routine only on an active
    // picture.
    element->Object().SetActive(true);
    element->Hide();
}

// ---- The prints picture -----------------------------------------------------------------------

Vec3 MessVisuals::MirrorScale(Vec3 d) {
    // The quadrants are tested in order, and the bounds on the axes decide the ties: (1, 0) and
    // (0, 1) give {-1, 1, 1}, while (-1, 0) and (0, -1) reach the third test and give {1, -1, 1}.
    // Up-left, such as (-1, 1), and any direction with a part outside -1 to 1 keep the picture
    // unmirrored.
    if (d.x >= 0 && d.x <= 1 && d.y >= 0 && d.y <= 1) return {-1, 1, 1};
    if (d.x > 0 && d.x <= 1 && d.y >= -1 && d.y < 0) return {-1, -1, 1};
    if (d.x >= -1 && d.x <= 0 && d.y >= -1 && d.y <= 0) return {1, -1, 1};
    return {1, 1, 1};
}

void MessVisuals::Activate(const std::shared_ptr<PoopMess>& prints) {
    // Drops the link to the previous prints, so that their cleaning can't release the picture from
    // its new ones.
    cleaned.Disconnect();
    mess = prints;
    GetTransform().SetPosition(prints->position);
    const int32_t order = SortingOrder(prints->floor);
    for (auto* r : {studentPrintRenderer, dogPrintRenderer})
        if (r) r->SetSortingOrder(order);
    if (!studentPrints.empty()) {
        const int32_t count = static_cast<int32_t>(studentPrints.size());
        // With 4 pairs the index stays within 0 to 3, even if the draw gave 4.
        const auto i = static_cast<size_t>(std::clamp(GetScene().App().Random().Range(0, count), 0, count - 1));
        if (studentPrintRenderer) studentPrintRenderer->SetSprite(studentPrints[i]);
        if (dogPrintRenderer && i < dogPrints.size()) dogPrintRenderer->SetSprite(dogPrints[i]);
    }
    GetTransform().SetLocalScale(MirrorScale(prints->lookDirection));
    cleaned = prints->Cleaned().Connect([this] { Cleaned(); });
    // Turned on last, once place, sprites and mirroring are set, so the previous prints' look is
    // never shown.
    Object().SetActive(true);
}

void MessVisuals::Cleaned() {
    cleaned.Disconnect();
    // The prints are let go before the release, so a picture waiting in the pool keeps none alive.
    mess.reset();
    if (pool) pool->Release(this);
}

void MessVisualPool::OnCreated() {
    ObjectPoolBase::OnCreated();
    if (!poopManager) poopManager = dynamic_cast<PoopManager*>(Resolve<Abstraction::IPoopManager>());
    if (!poopManager) {
        Engine::Core::Log::Error("{} on '{}' has no mess manager", Name(), ObjectName());
        return;
    }
    // Each set of prints takes a picture of its own, which returns by itself through Cleaned.
    connection = poopManager->MessCreated().Connect([this](const std::shared_ptr<PoopMess>& m) {
        if (MessVisuals* visual = Get()) visual->Activate(m);
    });
}

MessVisuals* MessVisualPool::OnCreate() {
    MessVisuals* visual = ObjectPoolBase::OnCreate();
    visual->SetPool(this);
    visual->Object().SetActive(false);
    return visual;
}

}  // namespace Game::Poop::Visuals
