/*
 * Makes one side button from its scene entry: finds the class, instantiates the layout into the
 * container and constructs the button on it.
 */
#include "Game/Core.UI/Navigation/SideMenuItem.h"

#include <filesystem>

#include "Engine/UI/Element.h"
#include "Engine/UI/LayoutAsset.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"
#include "Game/Core.UI/Navigation/NavigationRegistry.h"
#include "Game/Core.UI/Navigation/SideMenu.h"

namespace Game::Core::UI::Navigation {

std::unique_ptr<SideMenuButtonBase> SideMenuItem::Attach(SideMenu& parent, Engine::UI::Element& container) const {
    const SideButtonClass* cls = NavigationRegistry::FindSideButton(logic);
    if (!cls) return nullptr;
    auto asset = NavigationLayout::Load(*parent.GetDocument(), layout, parent.Name(), "layout");
    auto made = asset->Instantiate();
    // Named before the button is made, because FindWorkspace puts the root's name in its error.
    // "CupHutButton.xml" gives "CupHutButton".
    made->SetName(std::filesystem::path(asset->FileName()).stem().string());
    auto* root = container.Add(std::move(made));
    auto button = cls->make(parent, root);
    // Set only after construction, so constructors should leave Find to FindUiReferences, where a
    // missing element's error can name the file.
    button->SetLayoutFile(asset->FileName());
    return button;
}

}  // namespace Game::Core::UI::Navigation
