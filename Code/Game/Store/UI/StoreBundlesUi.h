/*
 * Declares the section that owns the bundle cards and is the single place to listen to them. Its
 * constructor only keeps the icons, layouts and gold resource; they are handed on when LoadData
 * builds a card for each bundle.
 */
#pragma once
// The "Bundles" section: one bundle card per bundle offer, in catalogue order, appended to
// "main_container": the small card (4 rows) for a bundle of fewer than 5 resources and
// products, the big card (5 rows) otherwise.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/StoreProductIcon.h"
#include "Game/Store/UI/StoreBundleItemUi.h"

namespace Engine::UI {
class LayoutAsset;
}
namespace Game::Store {
class StoreManager;
}

namespace Game::Store::UI {

class StoreBundlesUi final : public Framework::Core::UI::Documents::UiElementBase<StoreManager*> {
public:
    static constexpr int SmallRows = 4;
    // Serves both as the big card's row count and as the size from which a bundle takes that card.
    // A layout needs an element for each row, as the card looks up every "resource_N" as required.
    static constexpr int BigRows = 5;

    StoreBundlesUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                   std::vector<StoreProductIcon> productIcons,
                   std::shared_ptr<const Engine::UI::LayoutAsset> bundleItemSmallLayout,
                   std::shared_ptr<const Engine::UI::LayoutAsset> bundleItemBigLayout,
                   Engine::Render::Sprite* goldPerMinuteIcon, const Abstraction::IResource* goldResource);

    void FindUiReferences() override;
    void SetupButtons() override {}
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreManager* store) override;
    bool Refresh() override;

    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }
    const std::vector<std::unique_ptr<StoreBundleItemUi>>& StoreBundleItems() const { return storeBundleItems; }

private:
    std::vector<StoreProductIcon> productIcons;
    // Shared, and either may be null: bundles of that size are then skipped.
    std::shared_ptr<const Engine::UI::LayoutAsset> smallLayout, bigLayout;
    Engine::Render::Sprite* goldPerMinuteIcon;
    const Abstraction::IResource* goldResource;
    Engine::UI::Element* mainContainer = nullptr;
    std::vector<std::unique_ptr<StoreBundleItemUi>> storeBundleItems;
    // Raised with the item id by whichever card was clicked.
    Engine::Core::Event<const std::string&> purchaseButtonClicked, informationButtonClicked;
};

}  // namespace Game::Store::UI
