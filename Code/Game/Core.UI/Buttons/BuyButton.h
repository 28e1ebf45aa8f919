#pragma once
// A price button: a cost in one resource, enabled while the player's balance covers it. It never
// charges: a click plays the click sound and raises ButtonClicked while enabled or
// ButtonClickedDisabled while not (owners offer the missing resource then), and the owner tells
// it the new price and balance. The document button itself stays clickable in both states; the
// disabled look is the class "buy-button__disabled", the resource's disabled icon and the sheet's
// text colours (the resource's own colours while enabled).
//
// Layout elements: "button", "icon", "value_text", "notification_icon".
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Abstraction/IResource.h"

namespace Engine::UI {
class Button;
class Element;
class TextElement;
}  // namespace Engine::UI

namespace Game::Core::UI::Buttons {

class BuyButton : public Framework::Core::UI::Documents::UiElementBase<Abstraction::IResource*> {
public:
    static constexpr std::string_view DisabledClass = "buy-button__disabled";

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override {}
    void ClearEvents() override {}

    // Stores the resource, sets the icon and the text colours of the current state (no class change).
    void LoadData(Abstraction::IResource* resource) override;
    bool Refresh() override;

    // Shows the price in the shared money format (below 100,000 always whole, "N0").
    void SetValue(uint64_t price, std::string_view format);
    // Enabled exactly when the balance covers the price; whether it does.
    bool ValidateBalance(uint64_t newBalance);
    // Refreshes the look only on a change.
    void SetEnabled(bool enabled);
    void SetNotificationActive(bool active);
    // Adds or removes a class on the button element ("orange-bg").
    void ToggleClass(std::string_view className, bool isOn);

    Engine::Core::Event<>& ButtonClicked() { return buttonClicked; }
    Engine::Core::Event<>& ButtonClickedDisabled() { return buttonClickedDisabled; }
    bool IsEnabled() const { return isEnabled; }
    uint64_t Value() const { return value; }
    Abstraction::IResource* CurrentResource() const { return data; }

    Engine::UI::Button* GetButton() const { return button; }
    Engine::UI::TextElement* ValueText() const { return valueText; }
    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::Element* NotificationIcon() const { return notificationIcon; }

protected:
    // The disabled classes; the upgrade button puts its own two.
    virtual void ToggleDisabledClasses();
    void ApplyIcon();
    void ApplyTextColors();

    Engine::UI::Button* button = nullptr;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::TextElement* valueText = nullptr;
    Engine::UI::Element* notificationIcon = nullptr;
    uint64_t value = 0;
    bool isEnabled = true;

private:
    void OnClicked();
    Engine::Core::Event<> buttonClicked, buttonClickedDisabled;
    Engine::Core::Connection click;  // a part may go before its element
};

}  // namespace Game::Core::UI::Buttons
