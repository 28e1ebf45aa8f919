/*
 * Declares a store section made of three card groups, each a StoreResourceUi owned by the section.
 * Its data is the StoreManager, the same type the groups load, and the resource given to the
 * constructor for a group tells its offers from the others in the catalogue.
 */
#pragma once
// The "Resources" section: three groups of resource cards, gold (4 cards, the gold look),
// honor points (3) and dog biscuits (4).
//
// Layout elements: "gold_container", "honor_points_container", "dog_biscuit_container", each
// with its cards "item_1" to "item_N".
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/UI/StoreResourceUi.h"

namespace Game::Store::UI {

class StoreOtherResourcesUi final : public Framework::Core::UI::Documents::UiElementBase<StoreManager*> {
public:
    // A StoreResourceUi looks up one required element per card, counting from "item_1", so a group
    // built with 4 cards needs "item_1" to "item_4" in its container.
    static constexpr int GoldCards = 4;
    static constexpr int HonorPointsCards = 3;
    static constexpr int DogBiscuitCards = 4;

    StoreOtherResourcesUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                          const Core::Data::ResourceData* honorPointsResource,
                          const Core::Data::ResourceData* dogBiscuitResource,
                          const Core::Data::ResourceData* goldResource);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreManager* store) override;
    bool Refresh() override;

    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    // These pointers stay owned by the section and are null until the group has been made.
    StoreResourceUi* StoreResourceGoldUi() const { return gold.get(); }
    StoreResourceUi* StoreResourceHonorPointsUi() const { return honorPoints.get(); }
    StoreResourceUi* StoreDogBiscuitPointsUi() const { return dogBiscuits.get(); }

private:
    // Not owned. StoreResourceUi compares resources by address, so these have to be the very
    // objects the store's offers point to.
    const Core::Data::ResourceData* honorPointsResource;
    const Core::Data::ResourceData* dogBiscuitResource;
    const Core::Data::ResourceData* goldResource;
    std::unique_ptr<StoreResourceUi> gold, honorPoints, dogBiscuits;
    Engine::Core::Event<const std::string&> purchaseButtonClicked;
};

}  // namespace Game::Store::UI
