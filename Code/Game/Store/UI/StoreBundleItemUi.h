#pragma once
// The card of a bundle: portrait, name, description, the limited-offer banner, one content row
// per resource and then per product of the bundle (at most the card's row count: a longer bundle
// shows its first rows), the information button and the store button.
//
// Rows: the gold resource counts minutes of income ("100Min", with the gold-per-minute icon);
// any other resource its amount; a product its amount in the product's format, the ad-free
// effect no amount. A study-time product shows percent: it shortens lessons by that share.
//
// Layout elements: "banner_bg", "portrait_icon", "title_label", "description_label",
// "info_button", "store_button" (a store button's layout), and the rows "resource_1" to
// "resource_N", each with "resource_icon" and "resource_value".
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/StoreProductIcon.h"
#include "Game/Store/UI/BundleResourceItem.h"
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
class ProductValue;
class ResourceValue;
}  // namespace Game::Store

namespace Game::Store::UI {

class StoreBundleItemUi final : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    static constexpr const char* DialogName = "StoreBundleDialog";
    static constexpr const char* BigIconClass = "resource-icon__big";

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

    // The rows of a bundle, resources first, then products, in the data's order.
    static std::vector<BundleResourceItem> BundleRows(const BundleStoreItemData& bundle,
                                                      const std::vector<StoreProductIcon>& productIcons,
                                                      Engine::Render::Sprite* goldPerMinuteIcon,
                                                      const Abstraction::IResource* goldResource);

    // The item id.
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }
    const std::vector<BundleResourceItem>& BundleResourceItems() const { return bundleResourceItems; }
    int ItemMaxCount() const { return itemMaxCount; }
    StoreButton* GetStoreButton() const { return storeButton.get(); }
    Engine::UI::Button* InfoButton() const { return infoButton; }
    Engine::UI::Element* Banner() const { return bannerBg; }
    Engine::UI::TextElement* TitleLabel() const { return titleLabel; }
    // Row k (from 0): its root, icon and value.
    Engine::UI::Element* RowRoot(size_t k) const { return rows[k].root; }
    Engine::UI::Element* RowIcon(size_t k) const { return rows[k].icon; }
    Engine::UI::TextElement* RowValue(size_t k) const { return rows[k].value; }

private:
    struct Row {
        Engine::UI::Element* root = nullptr;
        Engine::UI::Element* icon = nullptr;
        Engine::UI::TextElement* value = nullptr;
    };

    int itemMaxCount;
    std::vector<StoreProductIcon> productIcons;
    Engine::Render::Sprite* goldPerMinuteIcon;
    const Abstraction::IResource* goldResource;
    const BundleStoreItemData* bundleStoreItemData = nullptr;
    std::vector<BundleResourceItem> bundleResourceItems;
    std::vector<Row> rows;
    bool hasDialog = false;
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
