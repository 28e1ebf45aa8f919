/*
 * Keeps one tab of a bar selected and times how long it stays so. A click and SelectTab both close
 * the old tab through LeaveCurrent, switch buttons and panels through ShowOnly and announce the
 * new index, but in a different order. The index -1 means that no tab is being timed; it holds
 * before the first selection and after the screen ends.
 */
#include "Framework/Core.UI/Documents/TabHeader.h"

#include <string>

#include "Engine/Core/Application.h"
#include "Engine/UI/Button.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Framework::Core::UI::Documents {

// tabButtons takes its size from the member tabs, which is declared, and so initialized, before
// it. Both lists keep that same length, so one index serves both.
TabHeader::TabHeader(MenuComponent* screen, Engine::UI::Element* root, std::vector<TabSettings> tabList,
                     std::string activeStyle, std::string inactiveStyle)
    : UiElementBase<>(screen, root),
      selectedTabClass(std::move(activeStyle)),
      unselectedTabClass(std::move(inactiveStyle)),
      tabs(std::move(tabList)),
      tabButtons(tabs.size(), nullptr) {
    if (screen)
        screenEnded = screen->ScreenEnded().Connect([this](const std::string&) {
            LeaveCurrent();
            // With no current tab, the first selection at the next showing does not report the old
            // tab a second time.
            currentTab = -1;
        });
}

float TabHeader::Now() const {
    return static_cast<float>(Engine::Core::Application::Current().GetTime().time);
}

void TabHeader::FindUiReferences() {
    for (size_t i = 0; i < tabs.size(); ++i) {
        Engine::UI::Element* holder = root ? root->Q("tab_" + std::to_string(i + 1)) : nullptr;
        tabButtons[i] = holder ? holder->Q<Engine::UI::Button>("tab") : nullptr;
        if (tabButtons[i]) tabButtons[i]->SetText(tabs[i].tabText);
    }
}

void TabHeader::SetupButtons() {
    for (size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i]) clicks += tabButtons[i]->Clicked().Connect([this, i] { OnTabClicked(i); });
}

// Must run before currentTab and selectedTime change, as it reports both: a tab selected at 10 s
// and left at 14.5 s gives 4.5.
void TabHeader::LeaveCurrent() {
    if (currentTab >= 0) tabUnSelected.Raise(currentTab, Now() - selectedTime);
}

void TabHeader::ShowOnly(size_t index) {
    for (size_t j = 0; j < tabs.size(); ++j) {
        ToggleTab(tabButtons[j], j == index);
        UiExtensions::SetVisible(tabs[j].tabContent, j == index);
    }
}

void TabHeader::SelectTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) return;
    LeaveCurrent();
    currentTab = index;
    selectedTime = Now();
    // Handlers run before the panels switch here, whereas after a click they run with the new
    // panel already shown.
    tabSelected.Raise(index);
    ShowOnly(static_cast<size_t>(index));
}

// The tab whose button heard the click is chosen, also when the press landed on something
// inside the button (an icon, a badge).
void TabHeader::OnTabClicked(size_t index) {
    Engine::UI::Button* button = tabButtons[index];
    // The button's class, not currentTab, decides whether the tab is already selected; such a
    // click neither restarts the time nor plays the sound.
    if (!button || button->HasClass(selectedTabClass)) return;
    LeaveCurrent();
    ShowOnly(index);
    currentTab = static_cast<int32_t>(index);
    selectedTime = Now();
    tabSelected.Raise(currentTab);
    if (parent) parent->PlaySfx(Abstraction::UiSfxEnum::Toggle);
}

void TabHeader::ChangeTabHeaderText(int32_t index, const std::string& newText) {
    if (index < 0 || static_cast<size_t>(index) >= tabButtons.size() || !tabButtons[static_cast<size_t>(index)]) return;
    tabButtons[static_cast<size_t>(index)]->SetText(newText);
}

void TabHeader::ToggleTab(Engine::UI::Element* element, bool flag) {
    UiExtensions::ToggleClass(element, selectedTabClass, unselectedTabClass, flag);
}

}  // namespace Framework::Core::UI::Documents
