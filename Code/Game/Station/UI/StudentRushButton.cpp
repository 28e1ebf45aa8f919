/*
 * Starts one of the spawner's promotions on a tap and redraws the button from what the spawner
 * reports. The spawner is resolved once, through the parent menu, in the constructor. A tap does
 * not change the display itself; the spawner's start and end events lead to Refresh.
 * FindUiReferences must come before SetupButtons and Refresh, which use the elements without a
 * check.
 */
#include "Game/Station/UI/StudentRushButton.h"

#include <algorithm>

#include "Engine/Core/TimeSpan.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Student/IStudentSpawnInterval.h"
#include "Game/Abstraction/Student/IStudentSpawnPromotionData.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::UiExtensions;

StudentRushButton::StudentRushButton(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    if (parent) spawnInterval = parent->Resolve<Abstraction::Student::IStudentSpawnInterval>();
}

void StudentRushButton::FindUiReferences() {
    button = Required<Engine::UI::Button>("button");
    defaultContainer = Required("default");
    counterContainer = Required("counter");
    timerText = Required<Engine::UI::TextElement>("timer_text");
}

void StudentRushButton::SetupButtons() {
    button->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
        if (spawnInterval) spawnInterval->TryActivatePromotion(ViralSensationIndex);
        // The click sounds whether or not a promotion started, since the result of the attempt is
        // not looked at.
        if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
}

void StudentRushButton::Refresh() {
    if (!spawnInterval) {
        // Without a spawner the button is only disabled; the containers stay as they were.
        button->SetEnabled(false);
        return;
    }
    if (spawnInterval->IsPromotionActive(selectedPromotion)) {
        // A paid promotion runs its own course: the free one cannot be added on top.
        if (selectedPromotion->Cost() != 0) {
            button->SetEnabled(false);
            return;
        }
        button->SetEnabled(true);
        UiExtensions::Hide(defaultContainer);
        UiExtensions::Show(counterContainer);
        UpdateTimer();
        return;
    }
    // Both containers are set here, so the default view returns whichever one was showing before.
    button->SetEnabled(spawnInterval->CanUseFreeAdPromotion());
    UiExtensions::Show(defaultContainer);
    UiExtensions::Hide(counterContainer);
}

void StudentRushButton::UpdateTimer() {
    if (!selectedPromotion || !spawnInterval) return;
    // A tick late past the end leaves a negative remainder; it reads 00:00.
    const double remaining =
        std::max(0.0, static_cast<double>(selectedPromotion->Duration()) - spawnInterval->PromotionElapsedSeconds());
    timerText->SetText(Core::Utils::StringUtils::FormatMinutesSeconds(Engine::Core::TimeSpan::FromSeconds(remaining)));
}

void StudentRushButton::RegisterEvents() {
    // Dropping the old connections first lets this run repeatedly without one event calling
    // Refresh twice.
    events.Clear();
    if (!spawnInterval) return;
    events += spawnInterval->PromotionStarted().Connect([this](Abstraction::Student::IStudentSpawnPromotionData*) { Refresh(); });
    events += spawnInterval->PromotionEnded().Connect([this] { Refresh(); });
    events += spawnInterval->PromotionUpdate().Connect([this] { UpdateTimer(); });
}

void StudentRushButton::ClearEvents() { events.Clear(); }

}  // namespace Game::Station::UI
