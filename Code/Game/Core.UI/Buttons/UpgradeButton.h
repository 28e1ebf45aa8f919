#pragma once
// The price button of upgrade rows: adds a maximum-level state (the button gives way to
// "max_container") and a locked state (to "locked_button"), its own label text, and a price
// colour owners may override. Its disabled look is "upgrade-button__disabled" on the button and
// "upgrade-button-text__disabled" on the price, in place of the price button's class.
#include <string>
#include <string_view>

#include "Game/Core.UI/Buttons/BuyButton.h"

namespace Game::Core::UI::Buttons {

class UpgradeButton : public BuyButton {
public:
    static constexpr std::string_view ButtonDisabledClass = "upgrade-button__disabled";
    static constexpr std::string_view TextDisabledClass = "upgrade-button-text__disabled";

    using BuyButton::BuyButton;

    void FindUiReferences() override;

    // Only on a change: the button while not at the maximum, the max container while at it; the
    // locked container hidden either way.
    void ReachedMaxLevel(bool maxLevel);
    // The button while not locked, the locked container while locked; the max container hidden
    // (the maximum-level flag is kept).
    void SetLocked(bool locked);
    void SetLabelText(std::string text);
    void SetValueTextColor(Engine::Core::Color color);
    // The colours of the current enabled state again.
    void ResetValueTextColor() { ApplyTextColors(); }
    bool IsMaxLevel() const { return isMaxLevel; }

    Engine::UI::Element* MaxContainer() const { return maxContainer; }
    Engine::UI::Element* LockedContainer() const { return lockedContainer; }

protected:
    void ToggleDisabledClasses() override;

private:
    Engine::UI::Element* maxContainer = nullptr;
    Engine::UI::Element* lockedContainer = nullptr;
    bool isMaxLevel = false;
};

}  // namespace Game::Core::UI::Buttons
