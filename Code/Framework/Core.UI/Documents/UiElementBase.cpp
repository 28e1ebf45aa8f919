/*
 * Holds the members that need MenuComponent's full definition or the display helpers.
 */
#include "Framework/Core.UI/Documents/UiElementBase.h"

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Framework::Core::UI::Documents {

void UiElementBase<void>::SetVisible(bool visible) {
    UiExtensions::SetVisible(root, visible);
}

const std::string& UiElementBase<void>::LayoutFile() const {
    // Static, because the returned reference must outlive the call when there is no parent.
    static const std::string none;
    return parent ? parent->Layout() : none;
}

}  // namespace Framework::Core::UI::Documents
