#pragma once
// The card of a bundle: portrait, name, description, the limited-offer banner, one content row
// per resource and then per product of the bundle (at most the card's row count: a longer bundle
// shows its first rows), the information button and the store button.
//
// The rows are BundleResourceItem's, handed to the bundle dialog that the information button
// opens (looked up when the card is made; without it an error is logged and the card still works).
//
// Layout elements: "banner_bg", "portrait_icon", "title_label", "description_label",
// "info_button", "store_button" (a store button's layout), and the rows "resource_1" to
// "resource_N" (StoreBundleResourceItem's layout).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/StoreProductIcon.h"
#include "Game/Store/UI/BundleResourceItem.h"
#include "Game/Store/UI/StoreBundleResourceItem.h"
#include "Game/Store/UI/StoreButton.h"

namespace Engine::Render {
class Sprite;
}
namespace Engine::UI {
class Button;
class TextElement;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IResource;
}
namespace Game::Store {
class BundleStoreItemData;
}

namespace Game::Store::UI {

class StoreBundleDialog;

class StoreBundleItemUi final : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    static constexpr const char* DialogName = "StoreBundleDialog";

    StoreBundleItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root, int itemMaxCount,
                      std::vector<StoreProductIcon> productIcons, Engine::Render::Sprite* goldPerMinuteIcon,
                      const Abstraction::IResource* goldResource);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreItem* item) override;
    bool Refresh() override;
    void SetCartType(std::string cartType);

    // The item id.
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }
    const std::vector<BundleResourceItem>& BundleResourceItems() const { return bundleResourceItems; }
    int ItemMaxCount() const { return itemMaxCount; }
    StoreButton* GetStoreButton() const { return storeButton.get(); }
    Engine::UI::Button* InfoButton() const { return infoButton; }
    Engine::UI::Element* Banner() const { return bannerBg; }
    Engine::UI::TextElement* TitleLabel() const { return titleLabel; }
    const std::vector<std::unique_ptr<StoreBundleResourceItem>>& Rows() const { return rows; }

private:
    void OnInformationClicked();

    int itemMaxCount;
    std::vector<StoreProductIcon> productIcons;
    Engine::Render::Sprite* goldPerMinuteIcon;
    const Abstraction::IResource* goldResource;
    const BundleStoreItemData* bundleStoreItemData = nullptr;
    std::vector<BundleResourceItem> bundleResourceItems;
    std::vector<std::unique_ptr<StoreBundleResourceItem>> rows;
    StoreBundleDialog* storeBundleDialog = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    Engine::UI::Element* bannerBg = nullptr;
    Engine::UI::Element* portraitIcon = nullptr;
    Engine::UI::TextElement* titleLabel = nullptr;
    Engine::UI::TextElement* descriptionLabel = nullptr;
    Engine::UI::Button* infoButton = nullptr;
    Engine::Core::Event<const std::string&> purchaseButtonClicked, informationButtonClicked;
    Engine::Core::Connection info;  // a part may go before its element
};

}  // namespace Game::Store::UI
