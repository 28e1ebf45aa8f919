#pragma once
// A group of resource cards for one resource: the store's offers of that resource, in catalogue
// order, one per card ("item_1" to "item_N"). A card left without an offer is hidden. While
// shown, a coupon announced by the store switches every card's bonus look.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/UI/StoreResourceItemUi.h"

namespace Game::Core::Data {
class ResourceData;
}
namespace Game::Store {
class StoreManager;
}

namespace Game::Store::UI {

class StoreResourceUi final : public Framework::Core::UI::Documents::UiElementBase<StoreManager*> {
public:
    StoreResourceUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                    const Core::Data::ResourceData* resourceData, int itemCount, bool isGold);
    ~StoreResourceUi() override;

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreManager* store) override;
    bool Refresh() override;

    // The item id, before the purchase.
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    const std::vector<std::unique_ptr<StoreResourceItemUi>>& Items() const { return items; }
    const std::vector<StoreItem*>& StoreItems() const { return storeItems; }
    const Core::Data::ResourceData* ResourceData() const { return resourceData; }

private:
    const Core::Data::ResourceData* resourceData;
    int itemCount;
    bool isGold;
    std::vector<std::unique_ptr<StoreResourceItemUi>> items;
    std::vector<StoreItem*> storeItems;
    Engine::Core::Event<const std::string&> purchaseButtonClicked;
    Engine::Core::Connection coupons;  // the store may go first when the scene closes
};

}  // namespace Game::Store::UI
