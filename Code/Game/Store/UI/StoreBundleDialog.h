#pragma once
// What a bundle holds, before the player buys it: the bundle's name, one sentence per resource
// and product (the rows its card built), and the store button. The store button buys ("Shop")
// and the dialog closes with "BuyButton"; the close button closes it with "CloseButton". A
// bundle longer than the dialog shows its first rows.
//
// Layout elements: "title_label", "close_button", "buy_button" (a store button's layout),
// "item_1" to "item_5" (each with "icon" and "text_label").
#include <array>
#include <memory>
#include <span>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreBundleDialogItem.h"
#include "Game/Store/UI/StoreButton.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Store {
class BundleStoreItemData;
}

namespace Game::Store::UI {

class StoreBundleDialog : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr size_t RowCount = 5;

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    void ShowScreen(Store::StoreItem* storeItem, std::span<const BundleResourceItem> bundleResourceItems);
    using MenuComponent::ShowScreen;

    StoreButton* GetStoreButton() const { return storeButton.get(); }
    StoreBundleDialogItem& Item(size_t k) const { return *items[k]; }
    Engine::UI::TextElement* TitleLabel() const { return bundleNameLabel; }
    Engine::UI::Button* CloseButton() const { return closeButton; }
    const BundleStoreItemData* Bundle() const { return bundleStoreItemData; }

protected:
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    Engine::UI::TextElement* bundleNameLabel = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    std::array<std::unique_ptr<StoreBundleDialogItem>, RowCount> items;
    const BundleStoreItemData* bundleStoreItemData = nullptr;
    Engine::Core::Connection close;
};

}  // namespace Game::Store::UI
