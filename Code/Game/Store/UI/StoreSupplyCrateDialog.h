#pragma once
// What a supply crate may give, before the player opens it: the crate's name, its base reward
// and its table's rewards (the rows its card built), and the way to get it. A crate priced in a
// resource offers the store button, enabled while the balance covers the price; a free crate
// offers the store button ("Free") until the day's first crate is opened, then the ad button
// for the next ones. The dialog closes ("StoreSupplyCrateDialog") once its crate is bought,
// from here or from anywhere else, and with "Shop" by its close button.
//
// The store button is the plain one: it shows the crate's price even while crate tokens are
// held, though buying still spends a token first.
//
// Layout elements: "title_label", "close_button", "store_button" (a store button's layout),
// "watch_ad_button" (an ad button's layout), "item_0" to "item_5" (each with "icon" and
// "text_label").
#include <array>
#include <memory>
#include <span>

#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreButton.h"
#include "Game/Store/UI/StoreSupplyCrateDialogItem.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IBank;
class IFreeCrateManager;
class IStoreManager;
class IStorePurchase;
}  // namespace Game::Abstraction
namespace Game::Store {
class SupplyCrateStoreItemData;
}

namespace Game::Store::UI {

class StoreSupplyCrateDialog : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr size_t RowCount = 6;

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
    }

    void ShowScreen(Store::StoreItem* storeItem, const SupplyCrateStoreItemData* supplyCrateStoreItemData,
                    std::span<const SupplyCrateResourceItem> supplyCrateResourceItems);
    using MenuComponent::ShowScreen;

    StoreButton* GetStoreButton() const { return storeButton.get(); }
    Core::UI::Buttons::WatchAdButton* GetWatchAdButton() const { return watchAdButton.get(); }
    StoreSupplyCrateDialogItem& Item(size_t k) const { return *items[k]; }
    Engine::UI::TextElement* TitleLabel() const { return supplyCrateNameLabel; }
    Engine::UI::Button* CloseButton() const { return closeButton; }

protected:
    void OnCreated() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);

    Engine::UI::TextElement* supplyCrateNameLabel = nullptr;
    Engine::UI::Button* closeButton = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    std::unique_ptr<Core::UI::Buttons::WatchAdButton> watchAdButton;
    std::array<std::unique_ptr<StoreSupplyCrateDialogItem>, RowCount> items;
    const SupplyCrateStoreItemData* data = nullptr;
    Store::StoreItem* storeItem = nullptr;
    Abstraction::IStoreManager* store = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IFreeCrateManager* freeCrateManager = nullptr;
    // The services may go first when the scene closes.
    Engine::Core::Connection close, purchases, transactions;
};

}  // namespace Game::Store::UI
