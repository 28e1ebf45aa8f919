/*
 * Turns a store item's price, sale and purchase limit into the look of one button, and a click
 * into a purchase. LoadData only stores the item; Refresh reads its currency and then sets text,
 * sale look and colour in that order, as the later steps build on the earlier ones. Whether the
 * button is enabled is kept between refreshes.
 */
#include "Game/Store/UI/StoreButton.h"

#include <fmt/format.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Store::UI {

using Framework::Core::UI::Documents::UiExtensions;
using Game::Core::Utils::StringUtils;

StoreButton::StoreButton(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root)
    : UiElementBase(owner, root) {
    // Without an owner there is no store: a click still raises the event but buys nothing.
    if (owner) store = owner->Resolve<Abstraction::IStoreManager>();
}

StoreButton::~StoreButton() {
    // The text fit callback is registered on a layout element that may outlive this button, so it
    // is removed here.
    ClearEvents();
}

void StoreButton::FindUiReferences() {
    // These elements are optional, unlike those looked up with Required, so each pointer is tested
    // before it is dereferenced.
    oldValueContainer = root->Q("old_value_container");
    offContainer = root->Q("off_container");
    icon = root->Q("icon");
    notificationIcon = root->Q("notification_icon");
    oldValueLabel = root->Q<Engine::UI::TextElement>("old_value_label");
    currentValueLabel = root->Q<Engine::UI::TextElement>("value_label");
    offLabel = root->Q<Engine::UI::TextElement>("off_label");
    button = root->Q<Engine::UI::Button>("button");
}

void StoreButton::SetupButtons() {
    if (button) click = button->Clicked().Connect([this] { OnClicked(); });
}

void StoreButton::RegisterEvents() {
    // A second registration would overwrite the only id by which the first can be removed.
    if (fitCallback || !currentValueLabel) return;
    fitCallback = UiExtensions::FitTextOnGeometryChange(currentValueLabel, MinFontSize, MaxFontSize);
}

void StoreButton::ClearEvents() {
    if (!fitCallback) return;
    if (currentValueLabel) currentValueLabel->UnregisterCallback(*fitCallback);
    fitCallback.reset();
}

bool StoreButton::Refresh() {
    if (!data) return false;
    // Cached first: the icon, the price text and the sale look all depend on it.
    storeItemCurrency = data->Data().Currency();
    // Refresh only ever switches the button off. Switching it on again is left to SetIsEnabled and
    // ValidateBalance.
    if (isEnabled && data->ReachedPurchaseLimit()) isEnabled = false;
    SetButtonState();
    ApplySaleLook();
    ApplyTextColor(isEnabled && storeItemCurrency == StoreItemCurrency::Resource);
    if (button) {
        button->SetEnabled(isEnabled);
        button->Style().SetOpacity(1);
    }
    return true;
}

std::string StoreButton::GetValueText() const {
    // The limit goes before the currency, so a used-up free offer reads "Purchased", not "Free".
    // The item must be set and storeItemCurrency current.
    if (data->ReachedPurchaseLimit()) return std::string(PurchasedText);
    switch (storeItemCurrency) {
        case StoreItemCurrency::Free:
            return std::string(FreeText);
        case StoreItemCurrency::Fiat:
            return StringUtils::FormatStoreCurrency(data->FiatPrice(), data->CurrencyTicker());
        case StoreItemCurrency::Resource:
            return std::to_string(data->Data().Price());
    }
    return {};
}

void StoreButton::SetButtonState() {
    const bool showIcon = storeItemCurrency == StoreItemCurrency::Resource && !data->ReachedPurchaseLimit();
    UiExtensions::SetVisible(icon, showIcon);
    if (currentValueLabel) {
        currentValueLabel->SetText(GetValueText());
        currentValueLabel->EnableClass(TextFiatClass, storeItemCurrency == StoreItemCurrency::Fiat);
    }
    if (showIcon && icon)
        if (const auto* resource = data->Data().PriceResource())
            icon->Style().SetBackgroundImage(isEnabled ? resource->Icon() : resource->IconDisabled());
}

void StoreButton::ApplySaleLook() {
    // An offer at its limit drops the sale look, which would otherwise replace "Purchased" with a
    // price.
    const bool onSale = data->IsSale() && !data->ReachedPurchaseLimit();
    UiExtensions::SetVisible(oldValueContainer, onSale);
    UiExtensions::SetVisible(offContainer, onSale);
    if (icon) icon->EnableClass(IconBigClass, !onSale);
    if (currentValueLabel) currentValueLabel->EnableClass(TextBigClass, !onSale);
    // The old price and badge texts may stay as they were, since their containers are now hidden.
    if (!onSale) return;
    const bool fiat = storeItemCurrency == StoreItemCurrency::Fiat;
    const uint64_t price = data->Data().Price();
    if (oldValueLabel)
        oldValueLabel->SetText(fiat ? StringUtils::FormatStoreCurrency(data->FullFiatPrice(), data->CurrencyTicker())
                                    : std::to_string(price));
    // Overwrites the text SetButtonState has just set, so this has to run after it.
    if (currentValueLabel)
        currentValueLabel->SetText(
            fiat ? StringUtils::FormatStoreCurrency(data->FiatPrice(), data->CurrencyTicker())
                 : fmt::format("{}", static_cast<float>(price) * (1 - data->SaleOff() / 100)));
    if (offLabel) offLabel->SetText(fmt::format("{}%\nOFF", data->SaleOff()));
}

void StoreButton::ApplyTextColor(bool apply) {
    if (!currentValueLabel) return;
    const auto* resource = data ? data->Data().PriceResource() : nullptr;
    if (apply && resource) {
        currentValueLabel->Style().SetColor(resource->TextColor());
        currentValueLabel->Style().SetTextOutlineColor(resource->TextOutlineColor());
    } else {
        // Removes the colours an earlier call set on the label; they would otherwise stay on a
        // button that is now disabled or has another currency.
        currentValueLabel->Style().Clear(Engine::UI::PropertyId::Color);
        currentValueLabel->Style().Clear(Engine::UI::PropertyId::TextOutlineColor);
    }
}

bool StoreButton::ValidateBalance(uint64_t newBalance) {
    if (!data || data->Data().Currency() != StoreItemCurrency::Resource) return true;
    const bool covers = newBalance >= data->Data().Price();
    isEnabled = covers && !data->ReachedPurchaseLimit();
    Refresh();
    // The limit affects the button but not the answer: with a price of 100, a balance of 150 and
    // the limit reached, the button is disabled and the result is still true. A balance of exactly
    // 100 covers the price.
    return covers;
}

void StoreButton::SetNotificationActive(bool active) {
    UiExtensions::SetVisible(notificationIcon, active);
}

void StoreButton::OnClicked() {
    if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    if (!data) return;
    if (data->ReachedPurchaseLimit()) {
        Refresh();
        return;
    }
    // Listeners hear of the click before the store is asked to buy, so they can't take the event
    // as a completed purchase.
    buttonClicked.Raise();
    if (store) store->BuyItem(data->Id(), cartType);
}

}  // namespace Game::Store::UI
