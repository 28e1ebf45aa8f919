#pragma once
// The card of a supply crate: the crate button (a token pays while the player holds one) and,
// for the free daily crate, the crates left today ("3/5"): the store button takes the day's
// first crate, the ad button each further one (through the store as well: the free-crate
// service then shows the ad). The information button opens the crate dialog with the crate's
// rewards (SupplyCrateResourceItem's rows; the dialog is looked up when the card is made, and
// without it an error is logged and the card still works).
//
// Layout elements: "free_crate_container", "free_value_label", "button_info", "store_button"
// (a store button's layout), "watch_ad_button" (an ad button's layout).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Core.UI/Buttons/WatchAdButton.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/CrateStoreButton.h"
#include "Game/Store/UI/SupplyCrateResourceItem.h"

namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IBank;
class IFreeCrateManager;
class IResource;
class IStoreManager;
class IStorePurchase;
}  // namespace Game::Abstraction
namespace Game::Store {
class SupplyCrateStoreItemData;
}

namespace Game::Store::UI {

class StoreSupplyCrateDialog;

class StoreSupplyCrateItemUi final : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    static constexpr const char* DialogName = "StoreSupplyCrateDialog";
    static constexpr const char* CartType = "Shop";

    // Resolves the store, the bank and the free crates through the owning screen.
    StoreSupplyCrateItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root);
    ~StoreSupplyCrateItemUi() override;

    void FindUiReferences() override;
    void SetupButtons() override;
    // The bank's transactions (the price resource and the crate's token) and this crate's
    // purchases, plus the buttons' own.
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreItem* item) override;
    bool Refresh() override;

    // The item id.
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }
    const std::vector<SupplyCrateResourceItem>& RewardItems() const { return rewardItems; }
    const SupplyCrateStoreItemData* CrateData() const { return supplyCrateStoreItemData; }
    CrateStoreButton* GetStoreButton() const { return storeButton.get(); }
    Core::UI::Buttons::WatchAdButton* GetWatchAdButton() const { return watchAdButton.get(); }
    Engine::UI::Element* FreeCrateContainer() const { return freeCrateContainer; }
    Engine::UI::TextElement* FreeValueLabel() const { return freeValueLabel; }
    Engine::UI::Button* InfoButton() const { return infoButton; }

private:
    bool IsFree() const;
    void OnInformationClicked();
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);

    const SupplyCrateStoreItemData* supplyCrateStoreItemData = nullptr;
    std::vector<SupplyCrateResourceItem> rewardItems;
    Abstraction::IStoreManager* store = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IFreeCrateManager* freeCrateManager = nullptr;
    StoreSupplyCrateDialog* storeSupplyCrateDialog = nullptr;
    std::unique_ptr<CrateStoreButton> storeButton;
    std::unique_ptr<Core::UI::Buttons::WatchAdButton> watchAdButton;
    Engine::UI::Element* freeCrateContainer = nullptr;
    Engine::UI::TextElement* freeValueLabel = nullptr;
    Engine::UI::Button* infoButton = nullptr;
    Engine::Core::Event<const std::string&> purchaseButtonClicked, informationButtonClicked;
    Engine::Core::Connection info;  // a part may go before its element
    Engine::Core::Connection performed, purchased;  // the services may go first when the scene closes
};

}  // namespace Game::Store::UI
