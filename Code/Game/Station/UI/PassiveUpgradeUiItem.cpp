/*
 * Shows one upgrade icon and works out where on the screen an effect should meet it. The
 * constructor takes the camera and the UI manager from the parent, and EffectPosition combines
 * them with the root element's place and size.
 */
#include "Game/Station/UI/PassiveUpgradeUiItem.h"

#include "Engine/UI/Document.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IUiManager.h"

namespace Game::Station::UI {

using Framework::Core::UI::Documents::UiExtensions;

PassiveUpgradeUiItem::PassiveUpgradeUiItem(Framework::Core::UI::Documents::MenuComponent* parent,
                                           Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    // Without a parent both pointers stay null and EffectPosition returns a default vector.
    if (!parent) return;
    camera = parent->Resolve<Abstraction::ICamera>();
    uiManager = parent->Resolve<Abstraction::IUiManager>();
}

void PassiveUpgradeUiItem::FindUiReferences() { icon = Required("upgrade_icon"); }

void PassiveUpgradeUiItem::SetIcon(Engine::Render::Sprite* sprite) { icon->Style().SetBackgroundImage(sprite); }

void PassiveUpgradeUiItem::SetEnabled(bool enabled) { root->SetEnabled(enabled); }

Engine::Core::Vec3 PassiveUpgradeUiItem::EffectPosition() const {
    Engine::UI::Document* document = uiManager ? uiManager->MainDocument() : nullptr;
    if (!document) return {};
    Engine::Render::Camera* main = camera ? camera->MainCamera() : nullptr;
    Engine::Core::Vec3 position = UiExtensions::GetScreenPosition(root, main, document->Settings());
    // y points up, so the negative divisor moves the point down: a scaled height of 95 lowers it
    // by 50.
    position.y += UiExtensions::GetScaledSize(root, main, document->Settings()).y / -1.9f;
    return position;
}

}  // namespace Game::Station::UI
