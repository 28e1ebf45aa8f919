/*
 * Drives the sprite-UI price button: a balance is compared with the stored price, and a flip of
 * the result repaints through UpdateState. LoadData only stores the resource, so its icon and
 * colour appear at the next UpdateState, which the owner calls itself if the enabled state does
 * not change. The click subscription lasts from OnCreated to OnDestroyed.
 */
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Core::UI::Buttons {

void BuyButtonLegacy::OnCreated() {
    BaseComponent::OnCreated();
    if (!button) return;
    // The token belongs to this button's event. Wire can replace the button later, so the one
    // subscribed to is remembered for OnDestroyed.
    subscribedButton = button;
    clickToken = button->Clicked().Subscribe([this] { (isEnabled ? buttonClicked : buttonClickedDisabled).Raise(); });
}

void BuyButtonLegacy::OnDestroyed() {
    if (subscribedButton) subscribedButton->Clicked().Unsubscribe(clickToken);
    subscribedButton = nullptr;
    BaseComponent::OnDestroyed();
}

void BuyButtonLegacy::UpdateState() {
    const ButtonState& state = isEnabled ? defaultState : disabledState;
    if (icon && resource) icon->SetSprite(isEnabled ? resource->Icon() : resource->IconDisabled());
    // The background is the Image on the button's own object; without one, this step is skipped.
    if (button)
        if (auto* picture = button->Object().GetComponent<Engine::UI::SpriteUI::Image>())
            picture->SetSprite(state.background);
    if (valueLabel) {
        valueLabel->SetColor(isEnabled && resource ? resource->TextColor() : Engine::Core::Color::White());
        valueLabel->SetMaterial(state.labelMaterial);
    }
}

void BuyButtonLegacy::SetValue(uint64_t price, std::string_view format) {
    // Only the price and its text change here; the enabled state follows at the next
    // ValidateBalance.
    value = price;
    SetText(Game::Core::Utils::StringUtils::FormatCurrency(price, format));
}

void BuyButtonLegacy::SetText(std::string text) {
    if (valueLabel) valueLabel->SetText(std::move(text));
}

bool BuyButtonLegacy::ValidateBalance(uint64_t newBalance) {
    const bool covers = newBalance >= value;
    SetEnabled(covers);
    return covers;
}

void BuyButtonLegacy::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    isEnabled = enabled;
    if (button) button->SetInteractable(enabled);
    UpdateState();
}

void BuyButtonLegacy::SetNotification(bool active) {
    if (notificationIcon) notificationIcon->SetActive(active);
}

}  // namespace Game::Core::UI::Buttons
