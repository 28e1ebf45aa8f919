#pragma once
// The card of one resource offer (gems, gold, honor points, dog biscuits): the offer's picture,
// the amount with the resource's icon (a gold offer shows the gold its minutes are worth at the
// current income, and the minutes below), and the store button. A coupon gives the card its
// bonus look: the plain amount struck out, the amount with the bonus in the sale gradient, and
// the bonus percent on the banner.
//
// Layout elements: "resource_icon", "value_icon", "banner_bg", "old_value_container",
// "old_value_label", "value_label", "banner_label", "time_value_label", "buy_button" (a store
// button's layout).
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreButton.h"

namespace Engine::UI {
class TextElement;
}
namespace Game::Abstraction {
class IBank;
class IRewardValue;
class IStoreCoupon;
}  // namespace Game::Abstraction
namespace Game::Store {
class ResourceStoreItemData;
}

namespace Game::Store::UI {

class StoreResourceItemUi final : public Framework::Core::UI::Documents::UiElementBase<StoreItem*> {
public:
    static constexpr const char* SaleClass = "text-value__sale";

    // Resolves the bank and the reward values through the owning screen.
    StoreResourceItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root, bool isGold);
    ~StoreResourceItemUi() override;

    void FindUiReferences() override;
    void SetupButtons() override;
    // The store button's, and the bank's transactions of a Resource price.
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreItem* item) override;
    bool Refresh() override;
    // A coupon (null for none) switches the bonus look.
    void UpdateCoupon(Abstraction::IStoreCoupon* coupon);

    // The item id, before the purchase.
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    StoreButton* GetStoreButton() const { return storeButton.get(); }
    bool IsBonus() const { return isBonus; }
    Engine::UI::TextElement* ValueLabel() const { return valueLabel; }
    Engine::UI::TextElement* OldValueLabel() const { return oldValueLabel; }
    Engine::UI::TextElement* BannerLabel() const { return bannerLabel; }
    Engine::UI::TextElement* TimeValueLabel() const { return timeValueLabel; }
    Engine::UI::Element* ResourceIcon() const { return resourceIcon; }
    Engine::UI::Element* ValueIcon() const { return valueIcon; }
    Engine::UI::Element* Banner() const { return bannerBg; }
    Engine::UI::Element* OldValueContainer() const { return oldValueContainer; }

private:
    void ApplyBonusLook();

    bool isGold;
    bool isBonus = false;
    float bonusAmount = 0;
    const ResourceStoreItemData* resourceStoreItemData = nullptr;
    Abstraction::IBank* bank = nullptr;
    Abstraction::IRewardValue* rewardValue = nullptr;
    std::unique_ptr<StoreButton> storeButton;
    Engine::UI::Element* resourceIcon = nullptr;
    Engine::UI::Element* valueIcon = nullptr;
    Engine::UI::Element* bannerBg = nullptr;
    Engine::UI::Element* oldValueContainer = nullptr;
    Engine::UI::TextElement* oldValueLabel = nullptr;
    Engine::UI::TextElement* valueLabel = nullptr;
    Engine::UI::TextElement* bannerLabel = nullptr;
    Engine::UI::TextElement* timeValueLabel = nullptr;
    Engine::Core::Event<const std::string&> purchaseButtonClicked;
    Engine::Core::Connection performed;  // the bank may go first when the scene closes
};

}  // namespace Game::Store::UI
