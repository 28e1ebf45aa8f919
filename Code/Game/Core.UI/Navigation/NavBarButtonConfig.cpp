/*
 * Recognises the home tab and builds a tab from its config: the layout is instantiated, added to
 * the parent, and wrapped in the plain tab or in the class that the config names. The config's id
 * and icons are not loaded into the tab here.
 */
#include "Game/Core.UI/Navigation/NavBarButtonConfig.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "Engine/UI/Element.h"
#include "Engine/UI/LayoutAsset.h"
#include "Game/Core.UI/Navigation/BottomNavigationButton.h"
#include "Game/Core.UI/Navigation/NavigationRegistry.h"

namespace Game::Core::UI::Navigation {

bool NavBarButtonConfig::IsHome() const {
    static constexpr std::string_view home = "home";
    // The sizes are compared first because std::equal reads as many characters of home as menuId
    // has: "Home" matches, "homes" (5 against 4) stops here. The cast is needed because tolower is
    // undefined for negative char values.
    return menuId.size() == home.size() && std::equal(menuId.begin(), menuId.end(), home.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::unique_ptr<BottomNavigationButton> NavBarButtonConfig::Instantiate(BottomNavigation& bar,
                                                                        Engine::UI::Element& parent,
                                                                        const Engine::UI::LayoutAsset& layout) const {
    if (!customImplementation) {
        auto made = layout.Instantiate();
        made->SetName("BottomNavigationButton");
        auto* root = parent.Add(std::move(made));
        return std::make_unique<BottomNavigationButton>(bar, root, layout.FileName());
    }
    const TabClass* cls = NavigationRegistry::FindTab(logic);
    if (!cls) return nullptr;
    auto made = layout.Instantiate();
    made->SetName(std::string(cls->ShortName()));
    auto* root = parent.Add(std::move(made));
    auto tab = cls->make(bar, root);
    // make takes no file name, so it is set afterwards; it must be there before FindUiReferences,
    // whose messages use it.
    tab->SetLayoutFile(layout.FileName());
    return tab;
}

}  // namespace Game::Core::UI::Navigation
