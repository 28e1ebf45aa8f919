/*
 * Shows the doggy bank's balance as an animated number, or as "Full" with the badge. Both bank
 * events lead to Refresh, which reads the stored amount afresh rather than using the event's
 * arguments. The side menu runs the count-ups while this button keeps their handles to be able to
 * stop them.
 */
#include "Game/Core.UI/Navigation/SideNavigationButtons/DoggyBankSideMenuButton.h"

#include <algorithm>

#include "Engine/UI/TextElement.h"
#include "Game/Core.UI/Navigation/SideMenu.h"
#include "Game/Core.UI/Utils/UiDocumentUtils.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

DoggyBankSideMenuButton::DoggyBankSideMenuButton(SideMenu& menu, Engine::UI::Element* root)
    : SideMenuButtonBase(menu, root), doggyBank(menu.Require<Abstraction::IDoggyBank>()) {
    workspace = FindWorkspace(std::string(Workspace), WorkspaceOptional);
}

void DoggyBankSideMenuButton::FindUiReferences() {
    SideMenuButtonBase::FindUiReferences();
    balanceLabel = Find<Engine::UI::TextElement>("balance_label");
}

void DoggyBankSideMenuButton::RegisterEvents() {
    connections += doggyBank.BalanceChanged().Connect([this](uint64_t, const std::string&) { Refresh(); });
    connections += doggyBank.DoggyBankBroken().Connect([this](uint64_t) {
        menu.PlaySfx(Framework::Abstraction::UiSfxEnum::DoggyBankBreak);
        Refresh();
    });
}

void DoggyBankSideMenuButton::ButtonClickInternal() {
    OpenWorkspace(workspace);
}

void DoggyBankSideMenuButton::Refresh() {
    // Drops the handles of finished count-ups, which would otherwise pile up with every balance
    // change.
    std::erase_if(countUps, [](const Engine::Core::RoutineHandle& h) { return !h.IsRunning(); });
    const uint64_t stored = doggyBank.StoredGems();
    if (stored >= doggyBank.Capacity()) {
        // A count-up still running would write its end value over "Full".
        for (auto& h : countUps) menu.StopRoutine(h);
        countUps.clear();
        balanceLabel->SetText("Full");
        SetNotificationActive(true);
        // Remembered although no number is shown: if a bank full at 100 is emptied, the next count
        // runs from 100 down to 0.
        currentBalance = stored;
        return;
    }
    SetNotificationActive(false);
    // Starts at the last target, not at the number on screen: going from 40 to 55 and then to 70
    // starts a second run at 55, even if the first is still under way.
    countUps.push_back(
        menu.StartRoutine(Utils::UiDocumentUtils::LerpRoutine(balanceLabel, currentBalance, stored, CountUpDuration)));
    currentBalance = stored;
}

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
