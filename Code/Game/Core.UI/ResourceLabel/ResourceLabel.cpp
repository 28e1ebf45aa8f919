/*
 * Shows the bank's balance of one resource and animates it as transactions arrive. Initialize must
 * run before RegisterEvents, because the transaction handler uses the animator without checking
 * it. LoadData then picks the resource, and both handlers drop transactions for other ones. A
 * performed transaction counts the text to the new balance, while a failed one pulses its scale
 * and colour.
 */
#include "Game/Core.UI/ResourceLabel/ResourceLabel.h"

#include <string>

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Feedback/IResourcesVacuumFeedback.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Core.UI/Utils/TextElementAnimator.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::ResourceLabel {

using Framework::Core::UI::Documents::UiExtensions;

namespace {
std::string Balance(uint64_t value) {
    return Game::Core::Utils::StringUtils::FormatCurrency(value, "N2");
}
}  // namespace

ResourceLabel::ResourceLabel(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root)
    : UiElementBase(owner, root) {
    // Without an owner there is no bank: RegisterEvents then does nothing and LoadData shows a
    // balance of zero.
    if (owner) {
        bank = owner->Resolve<Abstraction::IBank>();
        resourcesVacuumFeedback = owner->Resolve<Abstraction::Feedback::IResourcesVacuumFeedback>();
    }
}

ResourceLabel::~ResourceLabel() {
    // Both steps end callbacks that would outlive the label: the bank's handlers capture this
    // object, and the pulse writes to the text element through a plain pointer.
    ClearEvents();
    insufficientSequence.Kill();
}

void ResourceLabel::Initialize() {
    FindUiReferences();
    // Built after the lookup, since the animator is handed labelText as it stands at this moment.
    textElementAnimator = std::make_unique<Utils::TextElementAnimator>(labelText, parent);
    SetupButtons();
}

void ResourceLabel::FindUiReferences() {
    icon = root->Q(IconName);
    labelText = root->Q<Engine::UI::TextElement>(TextName);
    addButton = root->Q<Engine::UI::Button>(AddButtonName);
}

void ResourceLabel::SetupButtons() {
    // The add button is optional in the layout.
    if (!addButton) return;
    addClick = addButton->Clicked().Connect([this] {
        // The resource is read at the click, so the event carries whichever one LoadData stored
        // last.
        addButtonClicked.Raise(data);
        if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
}

void ResourceLabel::RegisterEvents() {
    // A repeated call must not subscribe again, because there is room for just one token of each
    // kind and the earlier ones would be lost.
    if (subscribed || !bank) return;
    subscribed = true;
    performedToken = bank->TransactionPerformed().Subscribe(
        [this](const Abstraction::BankTransaction& t, uint64_t balance) { OnTransactionPerformed(t, balance); });
    failedToken =
        bank->TransactionFailed().Subscribe([this](const Abstraction::BankTransaction& t) { OnTransactionFailed(t); });
}

void ResourceLabel::ClearEvents() {
    if (!subscribed) return;
    subscribed = false;
    // No null check is needed, as subscribed becomes true only when there is a bank.
    bank->TransactionPerformed().Unsubscribe(performedToken);
    bank->TransactionFailed().Unsubscribe(failedToken);
}

void ResourceLabel::LoadData(Abstraction::IResource* resource) {
    // Stored even when null, which makes IsMine turn down every transaction; the old text and icon
    // stay.
    data = resource;
    if (!resource) return;
    root->SetName(resource->Name());
    if (icon) icon->Style().SetBackgroundImage(resource->Icon());
    // This is also the number from which the next count starts.
    currentValue = bank ? bank->GetResource(resource) : 0;
    if (labelText) labelText->SetText(Balance(currentValue));
}

bool ResourceLabel::Refresh() {
    if (labelText && bank && data) labelText->SetText(Balance(bank->GetResource(data)));
    return true;
}

void ResourceLabel::SetButtonVisible(bool visible) {
    UiExtensions::SetVisible(addButton, visible);
}

bool ResourceLabel::IsCounting() const {
    return textElementAnimator && textElementAnimator->IsAnimating();
}

bool ResourceLabel::IsMine(const Abstraction::IResource* resource) const {
    if (!resource || !data) return false;
    // Two different objects with equal identifiers count as the same resource.
    return resource == data || resource->Identifier().Equals(data->Identifier());
}

void ResourceLabel::OnTransactionPerformed(const Abstraction::BankTransaction& t, uint64_t balance) {
    if (!IsMine(t.Resource())) return;
    // Only a major credit of a non-zero amount gets the particle effect; debits, minor credits and
    // zero amounts take the short count below, as does everything when there is no feedback
    // service.
    const bool majorCredit =
        t.Type() == Abstraction::BankTransactionType::Credit && t.Value() != 0 && t.Major();
    if (majorCredit && resourcesVacuumFeedback) {
        // The count lasts as long as the particles do, so that the two end together.
        textElementAnimator->Animate(currentValue, balance, resourcesVacuumFeedback->ParticleDuration());
        // Set to the final balance at once, not when the count ends. If 100 is counting to 150 and
        // a balance of 180 arrives, the next count runs from 150 to 180, whatever number is on
        // screen.
        currentValue = balance;
        resourcesVacuumFeedback->Spawn(data, icon, {0, 0, 0});
        return;
    }
    textElementAnimator->Animate(currentValue, balance, MinorCountUpSeconds);
    currentValue = balance;
}

void ResourceLabel::OnTransactionFailed(const Abstraction::BankTransaction& t) {
    if (!IsMine(t.Resource()) || !labelText) return;
    // A pulse still running ends at once and puts the text back to its scale and colour, which the
    // new pulse then starts from (the resolved look catches up only at the next layout).
    if (insufficientSequence.IsActive()) {
        insufficientSequence.Complete();
    } else {
        pulseStartScale = labelText->Resolved().scale;
        pulseStartColor = labelText->Resolved().color;
    }
    const Engine::Core::Vec2 startScale = pulseStartScale;
    const Engine::Core::Color startColor = pulseStartColor;
    Engine::UI::TextElement* text = labelText;
    // Yoyo loops run back and forth between the start scale and PulseScale; the colour tween below
    // has the same length and loop count to stay in step.
    auto scale = Engine::Tween::Tweens::FromTo(
                     [text](Engine::Core::Vec2 s) { text->Style().SetScale(s); }, startScale,
                     Engine::Core::Vec2{PulseScale, PulseScale}, PulseSeconds)
                     .SetLoops(PulseLoops, Engine::Tween::LoopType::Yoyo);
    auto colour = Engine::Tween::Tweens::FromTo([text](Engine::Core::Color c) { text->Style().SetColor(c); },
                                                startColor, PulseColor, PulseSeconds)
                      .SetLoops(PulseLoops, Engine::Tween::LoopType::Yoyo);
    // Join plays the colour alongside the scale, and the single handle lets Complete or Kill act
    // on both.
    insufficientSequence = Engine::Tween::Tweens::NewSequence().Append(scale).Join(colour);
}

}  // namespace Game::Core::UI::ResourceLabel
