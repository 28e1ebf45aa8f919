#pragma once
// A button of the side menu: its clickable area (element "root" of its layout) and its
// notification badge. A click runs the button's own action and then plays the click sound.
// Each button resolves its services through the side menu when it is made.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Engine::UI {
class Element;
class TextElement;
}  // namespace Engine::UI

namespace Game::Core::UI::Navigation {

class SideMenu;

class SideMenuButtonBase : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    SideMenuButtonBase(SideMenu& menu, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override {}
    void ClearEvents() override { connections.Clear(); }
    virtual void ButtonClickInternal() = 0;
    virtual void Refresh() = 0;

    void SetNotificationActive(bool active);
    bool NotificationShown() const;
    bool IsShown() const;
    Engine::UI::Element* Container() const { return container; }
    void SetLayoutFile(std::string file) { layoutFile = std::move(file); }
    const std::string& LayoutFile() const { return layoutFile; }

protected:
    // An element of the button's layout its class needs (a fatal error naming the file when
    // it is missing).
    template <class T = Engine::UI::Element>
    T* Find(std::string_view name) const;
    // The workspace of that name, looked up when the button is made.
    Framework::Abstraction::IWorkSpace* FindWorkspace(const std::string& name, bool optional) const;
    void OpenWorkspace(Framework::Abstraction::IWorkSpace* workspace);

    SideMenu& menu;
    // The subscriptions made with the side menu's events.
    Engine::Core::Connections connections;

private:
    std::string layoutFile;
    Engine::UI::Element* container = nullptr;
    Engine::UI::Element* notificationIcon = nullptr;
};

}  // namespace Game::Core::UI::Navigation

#include "Game/Core.UI/Navigation/NavigationLayout.h"

template <class T>
T* Game::Core::UI::Navigation::SideMenuButtonBase::Find(std::string_view name) const {
    return NavigationLayout::Require<T>(root, name, layoutFile);
}
