#include "Framework/Core.UI/Documents/UiElementBase.h"

#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Framework::Core::UI::Documents {

void UiElementBase<void>::SetVisible(bool visible) {
    UiExtensions::SetVisible(root, visible);
}

}  // namespace Framework::Core::UI::Documents
