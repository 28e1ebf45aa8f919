/*
 * Plays the buff reveal as two tween sequences with a tap between them. Show resets the overlay
 * and starts the first, which ends in Revealed; Continue brings that one to its end and starts the
 * second, which ends in Completed and raises the event. The sequence member holds whichever of the
 * two is running, while two endless pulses run beside it.
 */
#include "Game/Feedback/ClassBuffFeedback.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/Canvas.h"
#include "Engine/UI/SpriteUI/SpriteTweens.h"
#include "Game/Feedback/PopupSequence.h"

namespace Game::Feedback {

using Engine::Tween::Ease;
using Engine::Tween::LoopType;
using Engine::Tween::Tweens;
using Engine::UI::SpriteUI::SpriteTweens;

namespace {

// Scales a rectangle to 0.98 and back without end: the spotlight's and the yellow glow's pulse.
Engine::Tween::Tween Pulse(Engine::UI::RectTransform& rect) {
    // Each yoyo leg takes 0.7 s, so a full pulse down and back takes 1.4 s.
    return Tweens::Scale(rect.GetTransform(), 0.98f, 0.7f).SetEase(Ease::InOutCubic).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace

void ClassBuffFeedback::OnCreated() {
    // Read before any showing has moved the container, because Continue flies it away and Show
    // needs the place to return it to.
    defaultIconPosition = iconParentContainer->AnchoredPosition();
    continueClicked = continueButton->Clicked().Connect([this] { Continue(); });
}

void ClassBuffFeedback::OnDestroyed() {
    // The click handler and the tween callbacks capture this, so both must be gone before the
    // component is.
    continueClicked.Disconnect();
    StopAll();
}

void ClassBuffFeedback::StopAll() {
    StopSequence(spotlightTween);
    StopSequence(yellowTween);
    StopSequence(sequence);
}

void ClassBuffFeedback::Show(Engine::Core::Vec3 targetPosition, const std::string& name, Engine::Render::Sprite* picture) {
    StopAll();
    showing = true;
    continued = false;
    const auto* canvas = iconParentContainer->GetCanvas();
    // With no canvas to convert through, the screen point's x and y are used unchanged.
    targetElementPosition = canvas ? canvas->ScreenToCanvas(targetPosition.XY()) : targetPosition.XY();
    icon->SetSprite(picture);
    nameLabel->SetText(name);

    // These appear at their own steps: newUnlock after the first bounce, the icon at the peak of
    // the white glow, the rest in Revealed.
    for (auto* hidden : {newUnlock, &icon->Object(), descriptionContainer, &iconGlowYellow->Object(), sparkles})
        hidden->SetActive(false);
    glowWhite->SetAlpha(0);
    for (auto* shown : {&spotlightContainer->Object(), &backgroundContainer->Object(), topContainer,
                        &mainContainer->Object()})
        shown->SetActive(true);
    backgroundContainer->SetAlpha(0);
    mainContainer->SetAlpha(0);
    // An earlier showing may have left the container at the menu slot with scale 0.38, and the
    // pulsing rectangles somewhere between 0.98 and 1, so position and scales start afresh.
    iconParentContainer->SetAnchoredPosition(defaultIconPosition);
    iconParentContainer->GetTransform().SetLocalScale({1, 1, 1});
    iconContainer->GetTransform().SetLocalScale({1, 1, 1});
    spotlightContainer->GetTransform().SetLocalScale({1, 1, 1});
    iconGlowYellow->GetTransform().SetLocalScale({1, 1, 1});

    spotlightTween = Pulse(*spotlightContainer);

    auto& iconScale = iconContainer->GetTransform();
    auto& parent = iconParentContainer->GetTransform();
    auto s = Tweens::NewSequence();
    s.Append(SpriteTweens::Fade(*backgroundContainer, 1, 0.3f));
    s.Append(SpriteTweens::Fade(*mainContainer, 1, 0.3f));
    s.Append(Tweens::Scale(iconScale, 1.2f, 0.3f).SetEase(Ease::OutQuad));
    s.Append(Tweens::Scale(iconScale, 1.0f, 0.2f).SetEase(Ease::OutQuad));
    s.AppendCallback([this] { newUnlock->SetActive(true); });
    // Three hops of 0.3 s up and 0.4 s down, 2.1 s together, stretch only the height while the
    // icon is still hidden.
    for (int i = 0; i < 3; ++i) {
        s.Append(Tweens::ScaleY(parent, 1.1f, 0.3f).SetEase(Ease::OutCubic));
        s.Append(Tweens::ScaleY(parent, 1.0f, 0.4f).SetEase(Ease::OutBounce));
    }
    s.Append(Tweens::Scale(iconScale, 1.2f, 0.2f).SetEase(Ease::OutQuad));
    s.Join(SpriteTweens::Fade(*glowWhite, 1, 0.2f).SetEase(Ease::OutQuad));
    // The icon is switched on when the white glow has reached full alpha, and the glow then fades
    // off it.
    s.AppendCallback([this] { icon->Object().SetActive(true); });
    s.Append(Tweens::Scale(iconScale, 1.0f, 0.4f).SetEase(Ease::InQuad));
    s.Join(SpriteTweens::Fade(*glowWhite, 0, 0.4f).SetEase(Ease::InQuad));
    // Revealed comes 3.8 s after Show if nobody taps: 0.6 s of fades, 0.5 s of bounce, 2.1 s of
    // hops and 0.6 s of glow.
    s.AppendCallback([this] { Revealed(); });
    sequence = s;
}

void ClassBuffFeedback::Revealed() {
    for (auto* shown : {descriptionContainer, &iconGlowYellow->Object(), sparkles}) shown->SetActive(true);
    yellowTween = Pulse(*iconGlowYellow);
}

void ClassBuffFeedback::Continue() {
    // showing stays true until Completed, so it is continued that turns away a second tap during
    // the flight.
    if (!showing || continued) return;
    continued = true;
    // A tap before the reveal has ended takes it to its end first, so the icon that flies is shown.
    if (sequence.IsActive()) sequence.Complete();
    sequence = {};
    // The pulses come after the reveal sequence, because completing that sequence runs Revealed,
    // which starts the yellow one.
    for (auto* pulse : {&spotlightTween, &yellowTween}) {
        if (pulse->IsActive()) pulse->Complete();
        *pulse = {};
    }
    for (auto* hidden : {topContainer, descriptionContainer, &spotlightContainer->Object(), sparkles})
        hidden->SetActive(false);

    auto* parent = iconParentContainer;
    auto s = Tweens::NewSequence();
    s.Append(SpriteTweens::Fade(*glowWhite, 0, 0.2f));
    s.Join(Tweens::To([parent] { return parent->CanvasPosition(); },
                      [parent](Engine::Core::Vec2 p) { parent->SetCanvasPosition(p); }, targetElementPosition, 1.0f));
    // The icon is down to its small size halfway through the 1 s flight; the background and main
    // container start to fade once it has arrived.
    s.Join(Tweens::Scale(parent->GetTransform(), 0.38f, 0.5f));
    s.Append(SpriteTweens::Fade(*backgroundContainer, 0, 0.3f));
    s.Join(SpriteTweens::Fade(*mainContainer, 0, 0.3f).SetEase(Ease::InExpo));
    s.AppendCallback([this] { Completed(); });
    sequence = s;
}

void ClassBuffFeedback::Completed() {
    sequence = {};
    backgroundContainer->Object().SetActive(false);
    mainContainer->Object().SetActive(false);
    showing = false;
    // Raised last, with showing already false, so a handler that calls Show at once starts a
    // showing that nothing here resets afterwards.
    onComplete.Raise();
}

}  // namespace Game::Feedback
