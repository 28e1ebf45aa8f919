/*
 * Draws one content row of a bundle card from the item loaded into it.
 */
#include "Game/Store/UI/StoreBundleResourceItem.h"

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Store::UI {

using Framework::Core::UI::Documents::UiExtensions;

void StoreBundleResourceItem::FindUiReferences() {
    resourceIcon = Required("resource_icon");
    resourceValue = Required<Engine::UI::TextElement>("resource_value");
}

bool StoreBundleResourceItem::Refresh() {
    resourceIcon->Style().SetBackgroundImage(data.Icon());
    // Toggled on every refresh, so a row reloaded with an item that has an amount loses the large
    // look.
    UiExtensions::ToggleClass(resourceIcon, IconBigClass, data.Value().empty());
    resourceValue->SetText(data.Value());
    return true;
}

}  // namespace Game::Store::UI
