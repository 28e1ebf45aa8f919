#pragma once
// One tab of the bottom bar, as the scene lists them in bar order: the workspace it opens
// ("home", in any letter case, marks the academy's own tab; empty makes a disabled slot), its
// icons while usable and not, and optionally the class of a tab with logic of its own.
#include <memory>
#include <string>

#include "Engine/Render/Sprite.h"

namespace Engine::UI {
class Element;
class LayoutAsset;
}  // namespace Engine::UI

namespace Game::Core::UI::Navigation {

class BottomNavigation;
class BottomNavigationButton;

struct NavBarButtonConfig {
    template <class V>
    void Fields(V& v) {
        v("menuId", menuId)("icon", icon)("iconDisabled", iconDisabled)("customImplementation", customImplementation)(
            "logic", logic);
    }

    std::string menuId;
    Engine::Render::Sprite* icon = nullptr;
    Engine::Render::Sprite* iconDisabled = nullptr;
    bool customImplementation = false;
    // The full type name of a tab class (see NavigationRegistry).
    std::string logic;

    const std::string& MenuId() const { return menuId; }
    Engine::Render::Sprite* Icon() const { return icon; }
    Engine::Render::Sprite* IconDisabled() const { return iconDisabled; }
    // The menu id is "home" in any letter case.
    bool IsHome() const;

    // A new tab on an instance of the layout added to `parent`; none when `logic` names no
    // registered class (the instance is then not made).
    std::unique_ptr<BottomNavigationButton> Instantiate(BottomNavigation& bar, Engine::UI::Element& parent,
                                                        const Engine::UI::LayoutAsset& layout) const;
};

}  // namespace Game::Core::UI::Navigation
