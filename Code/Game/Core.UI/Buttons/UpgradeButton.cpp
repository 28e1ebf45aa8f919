/*
 * Shows an upgrade row as one of three elements: the price button, the maximum container or the
 * locked container. Both state setters write the visibility of all three, so the later call
 * decides what is seen. The enabled state is separate and only changes style classes.
 */
#include "Game/Core.UI/Buttons/UpgradeButton.h"

#include "Engine/UI/Button.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Core::UI::Buttons {

using Framework::Core::UI::Documents::UiExtensions;

void UpgradeButton::FindUiReferences() {
    BuyButton::FindUiReferences();
    maxContainer = root->Q("max_container");
    lockedContainer = root->Q("locked_button");
}

void UpgradeButton::ToggleDisabledClasses() {
    if (button) button->EnableClass(ButtonDisabledClass, !isEnabled);
    if (valueText) valueText->EnableClass(TextDisabledClass, !isEnabled);
}

void UpgradeButton::ReachedMaxLevel(bool maxLevel) {
    // The flag starts false, so a first call with false writes nothing and the layout's own
    // visibility stands.
    if (maxLevel == isMaxLevel) return;
    isMaxLevel = maxLevel;
    UiExtensions::SetVisible(button, !maxLevel);
    UiExtensions::SetVisible(maxContainer, maxLevel);
    UiExtensions::SetVisible(lockedContainer, false);
}

void UpgradeButton::SetLocked(bool locked) {
    UiExtensions::SetVisible(button, !locked);
    UiExtensions::SetVisible(lockedContainer, locked);
    UiExtensions::SetVisible(maxContainer, false);
}

void UpgradeButton::SetLabelText(std::string text) {
    if (button) button->SetText(std::move(text));
}

void UpgradeButton::SetValueTextColor(Engine::Core::Color color) {
    if (valueText) valueText->Style().SetColor(color);
}

}  // namespace Game::Core::UI::Buttons
