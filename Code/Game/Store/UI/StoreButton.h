#pragma once
// The price and buy button every store card carries. It shows the offer's price (free, money, or
// an amount of a resource with the resource's icon), the sale look (the old price struck out and
// the discount badge) and "Purchased" once the offer's purchase limit is used up; a click plays
// the click sound, raises ButtonClicked and buys the item through the store with the button's
// cart type.
//
// The store refreshes no card after some purchases, so a button may still look buyable when its
// offer has just reached its limit: the click reads the limit first, and at the limit the button
// refreshes itself ("Purchased") and buys nothing. A button without an item buys nothing either.
//
// Layout elements: "old_value_container", "off_container", "icon", "notification_icon",
// "old_value_label", "value_label", "off_label", "button".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/StoreItemCurrency.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IStoreManager;
}

namespace Game::Store::UI {

class StoreButton : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    static constexpr std::string_view IconBigClass = "store-button-icon__big";
    static constexpr std::string_view TextBigClass = "store-button-text__big";
    static constexpr std::string_view TextFiatClass = "store-button-text__fiat";
    static constexpr std::string_view PurchasedText = "Purchased";
    static constexpr std::string_view FreeText = "Free";
    static constexpr float MinFontSize = 7;
    static constexpr float MaxFontSize = 20;

    // Resolves the store through the owning screen.
    StoreButton(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root);
    ~StoreButton() override;

    void FindUiReferences() override;
    void SetupButtons() override;
    // The price's text fit on its geometry changes.
    void RegisterEvents() override;
    void ClearEvents() override;

    void LoadData(StoreItem* item) override { data = item; }
    bool Refresh() override;
    virtual void SetButtonState();
    virtual void ApplyTextColor(bool apply);
    // Only for a Resource price: enabled while the balance covers the price and the limit is not
    // reached; refreshes; whether the balance covers it. Other prices: true, nothing changes.
    virtual bool ValidateBalance(uint64_t newBalance);
    void SetNotificationActive(bool active);

    Engine::Core::Event<>& ButtonClicked() { return buttonClicked; }
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled) { isEnabled = enabled; }
    const std::string& CartType() const { return cartType; }
    void SetCartType(std::string type) { cartType = std::move(type); }

    Engine::UI::Button* GetButton() const { return button; }
    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::TextElement* ValueLabel() const { return currentValueLabel; }
    Engine::UI::TextElement* OldValueLabel() const { return oldValueLabel; }
    Engine::UI::TextElement* OffLabel() const { return offLabel; }
    Engine::UI::Element* OldValueContainer() const { return oldValueContainer; }
    Engine::UI::Element* OffContainer() const { return offContainer; }

protected:
    std::string GetValueText() const;
    void ApplySaleLook();
    void OnClicked();

    Engine::UI::Element* oldValueContainer = nullptr;
    Engine::UI::Element* offContainer = nullptr;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::Element* notificationIcon = nullptr;
    Engine::UI::TextElement* oldValueLabel = nullptr;
    Engine::UI::TextElement* currentValueLabel = nullptr;
    Engine::UI::TextElement* offLabel = nullptr;
    Engine::UI::Button* button = nullptr;
    StoreItemCurrency storeItemCurrency = StoreItemCurrency::Free;
    Abstraction::IStoreManager* store = nullptr;
    bool isEnabled = true;
    std::string cartType = "Shop";

private:
    Engine::Core::Event<> buttonClicked;
    Engine::Core::Connection click;  // a part may go before its element
    std::shared_ptr<const Engine::UI::CallbackId> fitCallback;
};

}  // namespace Game::Store::UI
