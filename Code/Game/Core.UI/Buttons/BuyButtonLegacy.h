#pragma once
// The price button of the sprite-UI screens (the crate opening, the cup game): the same rule as
// the document price button (enabled while the balance covers the price), drawn by swapping the
// button's picture and the label's material between a default and a disabled state. Its label is
// the resource's text colour while enabled and white while disabled. A click raises ButtonClicked
// (ButtonClickedDisabled while disabled), with no sound.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/LabelMaterial.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IResource.h"


namespace Game::Core::UI::Buttons {

class BuyButtonLegacy : public Framework::Core::BaseComponent<> {
public:
    struct ButtonState {
        template <class V>
        void Fields(V& v) {
            v("background", background)("labelMaterial", labelMaterial);
        }
        Engine::Render::Sprite* background = nullptr;
        Engine::UI::SpriteUI::LabelMaterial* labelMaterial = nullptr;
    };

    template <class V>
    void Fields(V& v) {
        v("defaultState", defaultState)("disabledState", disabledState)("icon", icon)("valueLabel", valueLabel)(
            "button", button)("notificationIcon", notificationIcon);
    }

    void LoadData(Abstraction::IResource* r) { resource = r; }
    void UpdateState();
    void SetValue(uint64_t price, std::string_view format);
    void SetText(std::string text);
    bool ValidateBalance(uint64_t newBalance);
    // Only on a change: the flag, the button's interactable flag, then the look.
    void SetEnabled(bool enabled);
    void SetNotification(bool active);

    Engine::Core::Event<>& ButtonClicked() { return buttonClicked; }
    Engine::Core::Event<>& ButtonClickedDisabled() { return buttonClickedDisabled; }
    Abstraction::IResource* CurrentResource() const { return resource; }
    bool IsEnabled() const { return isEnabled; }
    uint64_t Value() const { return value; }

    // For buttons made in code (tests).
    void Wire(Engine::UI::SpriteUI::Button* b, Engine::UI::SpriteUI::Image* i, Engine::UI::SpriteUI::Text* label,
              Engine::Core::SceneObject* notification, ButtonState enabledLook, ButtonState disabledLook) {
        button = b;
        icon = i;
        valueLabel = label;
        notificationIcon = notification;
        defaultState = enabledLook;
        disabledState = disabledLook;
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ButtonState defaultState, disabledState;
    Engine::UI::SpriteUI::Image* icon = nullptr;
    Engine::UI::SpriteUI::Text* valueLabel = nullptr;
    Engine::UI::SpriteUI::Button* button = nullptr;
    Engine::Core::SceneObject* notificationIcon = nullptr;
    Engine::Core::Event<> buttonClicked, buttonClickedDisabled;
    uint64_t value = 0;
    Abstraction::IResource* resource = nullptr;
    bool isEnabled = true;
    Engine::Core::EventToken clickToken{};
    Engine::UI::SpriteUI::Button* subscribedButton = nullptr;
};

}  // namespace Game::Core::UI::Buttons
