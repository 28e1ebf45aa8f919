/*
 * Keeps a document price button in step with its resource, price and balance. LoadData supplies
 * the resource, SetValue stores the price, and ValidateBalance compares a balance with it and
 * repaints through SetEnabled when the result flips. A new price alone does not re-evaluate the
 * enabled state, so the balance has to be validated after it. The same flag picks which of the two
 * click events is raised.
 */
#include "Game/Core.UI/Buttons/BuyButton.h"

#include "Engine/UI/Button.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::Buttons {

using Framework::Core::UI::Documents::UiExtensions;

void BuyButton::FindUiReferences() {
    button = root->Q<Engine::UI::Button>("button");
    icon = root->Q("icon");
    valueText = root->Q<Engine::UI::TextElement>("value_text");
    notificationIcon = root->Q("notification_icon");
}

void BuyButton::SetupButtons() {
    if (button) click = button->Clicked().Connect([this] { OnClicked(); });
}

void BuyButton::OnClicked() {
    if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    (isEnabled ? buttonClicked : buttonClickedDisabled).Raise();
}

void BuyButton::LoadData(Abstraction::IResource* resource) {
    data = resource;
    ApplyIcon();
    ApplyTextColors();
}

bool BuyButton::Refresh() {
    ToggleDisabledClasses();
    ApplyIcon();
    ApplyTextColors();
    return true;
}

void BuyButton::ToggleDisabledClasses() {
    if (button) button->EnableClass(DisabledClass, !isEnabled);
}

void BuyButton::ApplyIcon() {
    if (!icon || !data) return;
    icon->Style().SetBackgroundImage(isEnabled ? data->Icon() : data->IconDisabled());
}

void BuyButton::ApplyTextColors() {
    if (!valueText) return;
    if (isEnabled && data) {
        valueText->Style().SetColor(data->TextColor());
        valueText->Style().SetTextOutlineColor(data->TextOutlineColor());
    } else {
        // Inline colours win over the style sheet, so they are removed here to let the sheet's own
        // show.
        valueText->Style().Clear(Engine::UI::PropertyId::Color);
        valueText->Style().Clear(Engine::UI::PropertyId::TextOutlineColor);
    }
}

void BuyButton::SetValue(uint64_t price, std::string_view format) {
    value = price;
    if (valueText) valueText->SetText(Game::Core::Utils::StringUtils::FormatCurrency(price, format));
}

bool BuyButton::ValidateBalance(uint64_t newBalance) {
    // An exact match is enough: a price of 500 is covered by 500 but not by 499. Before any price
    // is set the value is 0, which every balance covers.
    const bool covers = newBalance >= value;
    SetEnabled(covers);
    return covers;
}

void BuyButton::SetEnabled(bool enabled) {
    // The flag starts as true, so a first call with true paints nothing; LoadData has to have set
    // the icon and colours.
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    Refresh();
}

void BuyButton::SetNotificationActive(bool active) {
    UiExtensions::SetVisible(notificationIcon, active);
}

void BuyButton::ToggleClass(std::string_view className, bool isOn) {
    if (button) button->EnableClass(className, isOn);
}

}  // namespace Game::Core::UI::Buttons
