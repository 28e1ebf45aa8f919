#pragma once
// The "VIP" section: one card per VIP offer, in catalogue order. The ad-free offer (the one
// holding RemoveAds) takes the layout's fixed card "item_no_ads" with its plain look; each other
// offer a new card of the VIP card layout. Every card goes into "main_container" in catalogue
// order; without an ad-free offer the fixed card is hidden.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreProductIcon.h"
#include "Game/Store/UI/StoreVipServiceItemUi.h"

namespace Engine::UI {
class LayoutAsset;
}
namespace Game::Store {
class StoreManager;
}

namespace Game::Store::UI {

class StoreVipServicesUi final : public Framework::Core::UI::Documents::UiElementBase<StoreManager*> {
public:
    static constexpr const char* CardClass = "store-vip";

    StoreVipServicesUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                       std::shared_ptr<const Engine::UI::LayoutAsset> vipServiceItemLayout,
                       std::vector<StoreProductIcon> productIcons);

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreManager* store) override;
    bool Refresh() override;

    // The ad-free offer: a VIP offer holding RemoveAds.
    static bool IsNoAdsOffer(const StoreItemData& data);

    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    const std::vector<std::unique_ptr<StoreVipServiceItemUi>>& Items() const { return items; }
    Engine::UI::Element* MainContainer() const { return mainContainer; }
    Engine::UI::Element* NoAdsItem() const { return noAdsItem; }

private:
    std::shared_ptr<const Engine::UI::LayoutAsset> vipServiceItemLayout;
    std::vector<StoreProductIcon> productIcons;
    std::vector<std::unique_ptr<StoreVipServiceItemUi>> items;
    Engine::UI::Element* mainContainer = nullptr;
    Engine::UI::Element* noAdsItem = nullptr;
    Engine::Core::Event<const std::string&> purchaseButtonClicked;
};

}  // namespace Game::Store::UI
