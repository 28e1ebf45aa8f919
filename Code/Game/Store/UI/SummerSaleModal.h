#pragma once
// The sale notice: while the store runs a discount, it shows itself a second after each claim
// of the offline earnings, as soon as no other menu is open, and sends the player to the store.
// Its go button opens the store ("SummerSaleModal") and closes the notice ("GoToStore"); its
// close button closes it ("CloseButton").
//
// Layout elements: "go_button", "close_button", "discount_text".
#include <string_view>

#include "Engine/Core/Routine.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IIdleTimeManager;
class IStoreManager;
class IUiManager;
}  // namespace Game::Abstraction

namespace Game::Store::UI {

class SummerSaleModal : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr double ShowDelaySeconds = 1;
    // The gradient is one of the named text gradients of the UI data.
    static constexpr std::string_view DiscountFormat =
        "<color=white><gradient=Summer Sale Text>{}%</gradient></color>";

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    bool ShouldShow() const { return shouldShow; }
    Engine::UI::Button* GoButton() const { return goButton; }
    Engine::UI::Button* CloseButton() const { return closeButton; }
    Engine::UI::TextElement* DiscountText() const { return discountText; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override {}
    void ClearEventsInternal() override {}
    void Refresh() override;

private:
    Engine::Core::Routine OpenRoutine();

    Engine::UI::Button* goButton = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    Engine::UI::TextElement* discountText = nullptr;
    Abstraction::IStoreManager* storeManager = nullptr;
    Abstraction::IIdleTimeManager* idleTimeManager = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
    bool shouldShow = false;
    Engine::Core::RoutineHandle opening;
    // The services may go first when the scene closes.
    Engine::Core::Connection discountChanged, rewardClaimed, go, close;
};

}  // namespace Game::Store::UI
