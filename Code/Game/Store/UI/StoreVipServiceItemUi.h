#pragma once
// The card of a VIP offer: title, description, its pictures and its first product's boost
// ("Income Boost" +25%, "Offline Earning" +4H), with the store button. A card made for the
// ad-free offer shows only the title, the description and the button.
//
// Layout elements: "background_container", "bottom_container", "character_icon", "boost_icon",
// "boost_description_label", "boost_value_label", "title_label", "description_label",
// "store_button" (a store button's layout).
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/StoreProductIcon.h"
#include "Game/Store/UI/StoreButton.h"
#include "Game/Store/VipStoreItemData.h"

namespace Engine::UI {
class TextElement;
}

namespace Game::Store::UI {

class StoreVipServiceItemUi : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    StoreVipServiceItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                          std::vector<StoreProductIcon> productIcons, bool isVipNoAds);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreItem* item) override;
    bool Refresh() override;
    void SetCartType(std::string cartType);

    // The item id.
    Engine::Core::Event<const std::string&>& ButtonClicked() { return buttonClicked; }
    StoreButton* GetStoreButton() const { return storeButton.get(); }
    const VipStoreItemData* VipData() const { return vipStoreItemData; }
    Engine::UI::TextElement* TitleLabel() const { return titleLabel; }
    Engine::UI::TextElement* DescriptionLabel() const { return descriptionLabel; }
    Engine::UI::TextElement* BoostDescriptionLabel() const { return boostDescriptionLabel; }
    Engine::UI::TextElement* BoostValueLabel() const { return boostValueLabel; }
    Engine::UI::Element* BoostIcon() const { return boostIcon; }

private:
    const StoreProductIcon* IconOf(StoreProduct product) const;

    std::vector<StoreProductIcon> productIcons;
    bool isVipNoAds;
    VipStoreItemData* vipStoreItemData = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    Engine::UI::Element* backgroundContainer = nullptr;
    Engine::UI::Element* bottomContainer = nullptr;
    Engine::UI::Element* characterIcon = nullptr;
    Engine::UI::Element* boostIcon = nullptr;
    Engine::UI::TextElement* boostDescriptionLabel = nullptr;
    Engine::UI::TextElement* boostValueLabel = nullptr;
    Engine::UI::TextElement* titleLabel = nullptr;
    Engine::UI::TextElement* descriptionLabel = nullptr;
    Engine::Core::Event<const std::string&> buttonClicked;
};

}  // namespace Game::Store::UI
