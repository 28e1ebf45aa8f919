#pragma once
// One content row of a bundle card: the row's picture and its short amount. A row without an
// amount (the ad-free effect) shows its picture large instead.
//
// Layout elements: "resource_icon", "resource_value" (Store/StoreBundleResourceItem.xml).
#include <string_view>

#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/UI/BundleResourceItem.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Store::UI {

class StoreBundleResourceItem : public Framework::Core::UI::Documents::UiElementBase<BundleResourceItem> {
public:
    static constexpr std::string_view IconBigClass = "resource-icon__big";

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override {}
    void ClearEvents() override {}
    bool Refresh() override;

    Engine::UI::Element* ResourceIcon() const { return resourceIcon; }
    Engine::UI::TextElement* ResourceValue() const { return resourceValue; }

private:
    Engine::UI::Element* resourceIcon = nullptr;
    Engine::UI::TextElement* resourceValue = nullptr;
};

}  // namespace Game::Store::UI
