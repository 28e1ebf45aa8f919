#pragma once
// One side button as the scene lists them: its layout (a path below Data/UI), the full type
// name of its class (see NavigationRegistry) and whether it goes into the upper container of
// its side.
#include <memory>
#include <string>

namespace Engine::UI {
class Element;
}

namespace Game::Core::UI::Navigation {

class SideMenu;
class SideMenuButtonBase;

struct SideMenuItem {
    template <class V>
    void Fields(V& v) {
        v("layout", layout)("logic", logic)("isTop", isTop);
    }

    std::string layout;
    std::string logic;
    bool isTop = false;

    bool IsTop() const { return isTop; }

    // A new button on an instance of the layout added to `container`, named after the layout
    // file; none when `logic` names no registered class (nothing is added then).
    std::unique_ptr<SideMenuButtonBase> Attach(SideMenu& parent, Engine::UI::Element& container) const;
};

}  // namespace Game::Core::UI::Navigation
