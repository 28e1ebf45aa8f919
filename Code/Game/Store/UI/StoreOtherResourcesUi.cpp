/*
 * Presents gold, honor points and dog biscuits as three card groups that act as one store section.
 * FindUiReferences creates the groups, and the other calls are fanned out to them, so it has to
 * run before buttons are set up, data is loaded or events are registered. Purchase clicks travel
 * back up through one shared event.
 */
#include "Game/Store/UI/StoreOtherResourcesUi.h"

namespace Game::Store::UI {

StoreOtherResourcesUi::StoreOtherResourcesUi(Framework::Core::UI::Documents::MenuComponent* owner,
                                             Engine::UI::Element* root,
                                             const Core::Data::ResourceData* honorPointsResource,
                                             const Core::Data::ResourceData* dogBiscuitResource,
                                             const Core::Data::ResourceData* goldResource)
    : UiElementBase(owner, root),
      honorPointsResource(honorPointsResource),
      dogBiscuitResource(dogBiscuitResource),
      goldResource(goldResource) {}

// The constructor only keeps the resources; the groups are made here. A second call would replace
// them and lose the subscriptions made in SetupButtons.
void StoreOtherResourcesUi::FindUiReferences() {
    gold = std::make_unique<StoreResourceUi>(parent, Required("gold_container"), goldResource, GoldCards, true);
    honorPoints = std::make_unique<StoreResourceUi>(parent, Required("honor_points_container"), honorPointsResource,
                                                    HonorPointsCards, false);
    dogBiscuits = std::make_unique<StoreResourceUi>(parent, Required("dog_biscuit_container"), dogBiscuitResource,
                                                    DogBiscuitCards, false);
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()}) group->Initialize();
}

void StoreOtherResourcesUi::SetupButtons() {
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()})
        group->PurchaseButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
}

void StoreOtherResourcesUi::LoadData(StoreManager* store) {
    data = store;
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()}) group->LoadData(store);
}

bool StoreOtherResourcesUi::Refresh() {
    bool any = false;
    // Refresh stands before the "or" so that it runs for every group. With the operands swapped, a
    // true result from gold would skip honor points and dog biscuits.
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()}) any = group->Refresh() || any;
    return any;
}

void StoreOtherResourcesUi::RegisterEvents() {
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()}) group->RegisterEvents();
}

void StoreOtherResourcesUi::ClearEvents() {
    for (auto* group : {gold.get(), honorPoints.get(), dogBiscuits.get()})
        if (group) group->ClearEvents();
}

}  // namespace Game::Store::UI
