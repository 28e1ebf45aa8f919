#pragma once
// The buy button of a supply crate card. While the player holds crate tokens (the crate's
// secondary resource), the crate is paid with a token: the button shows the token's icon and
// "  3X" (the balance) in the token's colours, and stays enabled whatever the price resource's
// balance (a token arriving enables a button a short balance had disabled). Without tokens it
// is the plain store button.
#include <cstdint>

#include "Game/Store/UI/StoreButton.h"

namespace Game::Abstraction {
class IBank;
}
namespace Game::Store {
class SupplyCrateStoreItemData;
}

namespace Game::Store::UI {

class CrateStoreButton final : public StoreButton {
public:
    // Resolves the bank through the owning screen.
    CrateStoreButton(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root);

    void LoadData(StoreItem* item) override;
    void SetButtonState() override;
    void ApplyTextColor(bool apply) override;
    bool ValidateBalance(uint64_t newBalance) override;

    bool HasSecondaryResource() const { return hasSecondaryResource; }

private:
    uint64_t TokenBalance() const;

    Abstraction::IBank* bank = nullptr;
    const SupplyCrateStoreItemData* crateData = nullptr;
    bool isCrate = false;
    bool hasSecondaryResource = false;
};

}  // namespace Game::Store::UI
