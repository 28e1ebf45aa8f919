#pragma once
// The "Crates" section: up to four crate cards ("supply_crate_1" to "_4"), the store's crates in
// catalogue order. A card left without a crate is hidden.
#include <array>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"
#include "Game/Store/UI/StoreSupplyCrateItemUi.h"

namespace Game::Store {
class StoreManager;
}

namespace Game::Store::UI {

class StoreSupplyCratesUi final : public Framework::Core::UI::Documents::UiElementBase<StoreManager*> {
public:
    static constexpr size_t Cards = 4;

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override;
    void ClearEvents() override;
    void LoadData(StoreManager* store) override;
    bool Refresh() override;

    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }
    const std::array<std::unique_ptr<StoreSupplyCrateItemUi>, Cards>& Items() const { return items; }

private:
    std::array<std::unique_ptr<StoreSupplyCrateItemUi>, Cards> items;
    Engine::Core::Event<const std::string&> purchaseButtonClicked, informationButtonClicked;
};

}  // namespace Game::Store::UI
