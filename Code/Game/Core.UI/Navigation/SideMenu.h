#pragma once
// The two columns of side buttons at the left and right edges of the screen, each with an upper
// container for the top items. The menu has no buttons of its own: registering, clearing and
// refreshing it does so for every side button, and the buttons' count-ups and countdowns are
// its routines.
#include <memory>
#include <string>
#include <vector>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"
#include "Game/Core.UI/Navigation/SideMenuItem.h"

namespace Game::Core::UI::Navigation {

class SideMenu : public Framework::Core::UI::Documents::MenuComponent {
public:
    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
        v("leftSide", leftSide)("rightSide", rightSide);
    }

    const std::vector<std::unique_ptr<SideMenuButtonBase>>& SideButtons() const { return sideButtons; }
    const std::vector<SideMenuItem>& LeftSide() const { return leftSide; }
    const std::vector<SideMenuItem>& RightSide() const { return rightSide; }
    // The first button of class T, or null.
    template <class T>
    T* Find() const {
        for (auto& b : sideButtons)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    // For menus made in code (tests).
    void SetItems(std::vector<SideMenuItem> left, std::vector<SideMenuItem> right) {
        leftSide = std::move(left);
        rightSide = std::move(right);
    }

protected:
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override {}
    void InitializeExtra() override;
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void AttachAll(const std::vector<SideMenuItem>& items, const char* field, Engine::UI::Element* top,
                   Engine::UI::Element* bottom);

    std::vector<SideMenuItem> leftSide;
    std::vector<SideMenuItem> rightSide;
    std::vector<std::unique_ptr<SideMenuButtonBase>> sideButtons;
    Engine::UI::Element* leftContainer = nullptr;
    Engine::UI::Element* leftTopContainer = nullptr;
    Engine::UI::Element* rightContainer = nullptr;
    Engine::UI::Element* rightTopContainer = nullptr;
};

}  // namespace Game::Core::UI::Navigation
