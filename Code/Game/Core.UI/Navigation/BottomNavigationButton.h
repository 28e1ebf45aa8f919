#pragma once
// A tab of the bottom bar: its icon (usable or not), its notification badge and the workspace
// it opens. A click on a usable tab plays the toggle sound, selects it (shows its workspace,
// marks it selected) and raises OnClicked for the bar to close the previous tab. While its
// events are registered, its workspace shown by other means selects it too, and the workspace
// closing raises OnMenuClosed.
#include <array>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Core.UI/Navigation/NavBarButtonConfig.h"

namespace Engine::UI {
class Button;
}

namespace Game::Core::UI::Navigation {

class BottomNavigation;

class BottomNavigationButton : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    static constexpr std::string_view SelectedClass = "navigation-button__selected";
    static constexpr std::string_view IconSelectedClass = "navigation-button-icon__selected";

    // `layoutFile` names the layout in the messages about it.
    BottomNavigationButton(BottomNavigation& bar, Engine::UI::Element* root, std::string layoutFile = {});

    Engine::Core::Event<BottomNavigationButton*>& OnClicked() { return onClicked; }
    Engine::Core::Event<BottomNavigationButton*>& OnMenuClosed() { return onMenuClosed; }
    Framework::Abstraction::IWorkSpace* Menu() const { return menu; }
    bool IsHome() const { return isHome; }
    bool IsSelected() const { return isSelected; }
    bool IsUsable() const { return isActive; }
    const std::string& MenuId() const { return menuId; }
    const NavBarButtonConfig& Config() const { return config; }
    bool NotificationShown() const;
    Engine::UI::Element* IconElement() const { return icon; }
    Engine::UI::Button* ButtonElement() const { return button; }
    void SetLayoutFile(std::string file) { layoutFile = std::move(file); }

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;

    void Load(const NavBarButtonConfig& cfg);
    void Select();
    void DeSelect();
    void FindMenu();
    void SetActive(bool active);
    void SetNotificationButtonActive(bool active);
    virtual void OnClick();
    virtual void Refresh() {}

protected:
    BottomNavigation& bar;
    std::string layoutFile;

private:
    std::string menuId;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::Element* notificationIcon = nullptr;
    Engine::UI::Button* button = nullptr;
    NavBarButtonConfig config;
    bool isActive = false;
    bool isHome = false;
    bool isSelected = false;
    Framework::Abstraction::IWorkSpace* menu = nullptr;
    Engine::Core::Event<BottomNavigationButton*> onClicked, onMenuClosed;
    Engine::Core::Connections menuConnections;
};

}  // namespace Game::Core::UI::Navigation
