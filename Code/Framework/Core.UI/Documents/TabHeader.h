#pragma once
// A screen's tab bar. Tab n (from 1) is the button "tab" inside the element "tab_n" under the
// bar's root; the selected tab's button has the selected class and the others the unselected
// one, and only the selected tab's content is shown. Leaving a tab (selecting another, or the
// screen ending) reports how long it was shown, in game time; screens report that as UI events.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/TabSettings.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Engine::UI {
class Button;
}

namespace Framework::Core::UI::Documents {

class TabHeader : public UiElementBase<> {
public:
    TabHeader(MenuComponent* screen, Engine::UI::Element* root, std::vector<TabSettings> tabs, std::string activeStyle,
              std::string inactiveStyle);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override {}
    void ClearEvents() override {}

    // Selects a tab from code (again when it is the current one); an index outside the tabs
    // does nothing.
    void SelectTab(int32_t index);
    void ChangeTabHeaderText(int32_t index, const std::string& newText);
    // The selected class when flag, else the unselected one.
    void ToggleTab(Engine::UI::Element* element, bool flag);

    // The tab index.
    Engine::Core::Event<int32_t>& TabSelected() { return tabSelected; }
    // The tab index and the seconds it stayed selected.
    Engine::Core::Event<int32_t, float>& TabUnSelected() { return tabUnSelected; }
    int32_t CurrentTab() const { return currentTab; }
    const std::vector<Engine::UI::Button*>& TabButtons() const { return tabButtons; }

private:
    void OnTabClicked(size_t index);
    void LeaveCurrent();
    void ShowOnly(size_t index);
    float Now() const;

    std::string selectedTabClass, unselectedTabClass;
    std::vector<TabSettings> tabs;
    std::vector<Engine::UI::Button*> tabButtons;
    int32_t currentTab = -1;
    float selectedTime = 0;
    Engine::Core::Event<int32_t> tabSelected;
    Engine::Core::Event<int32_t, float> tabUnSelected;
    Engine::Core::Connection screenEnded;
    Engine::Core::Connections clicks;
};

}  // namespace Framework::Core::UI::Documents
