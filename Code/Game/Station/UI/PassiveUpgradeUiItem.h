#pragma once
// One passive upgrade of a classroom in its menu: the upgrade's icon, enabled once reached. It
// also gives the screen point the class buff reveal flies the icon to.
//
// Layout elements: "upgrade_icon".
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Game::Abstraction {
class ICamera;
class IUiManager;
}  // namespace Game::Abstraction

namespace Game::Station::UI {

class PassiveUpgradeUiItem : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    // Resolves the camera and the UI manager through the parent menu.
    PassiveUpgradeUiItem(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}

    void SetIcon(Engine::Render::Sprite* sprite);
    void SetEnabled(bool enabled);
    // The item's centre in the main camera's pixels (from the bottom-left, y up), lowered by
    // its height / 1.9, where the reveal lands the icon.
    Engine::Core::Vec3 EffectPosition() const;

    Engine::UI::Element* Icon() const { return icon; }

private:
    Engine::UI::Element* icon = nullptr;
    Abstraction::ICamera* camera = nullptr;
    Abstraction::IUiManager* uiManager = nullptr;
};

}  // namespace Game::Station::UI
