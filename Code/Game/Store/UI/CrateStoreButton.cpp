/*
 * Lets crate tokens take over the look and the enabled state of the store button. The token
 * balance is read from the bank on each call rather than kept, while SetButtonState remembers
 * whether tokens were shown so that ApplyTextColor can follow it. With no tokens, every override
 * falls back to the base button.
 */
#include "Game/Store/UI/CrateStoreButton.h"

#include <fmt/format.h>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store::UI {

using Framework::Core::UI::Documents::UiExtensions;

CrateStoreButton::CrateStoreButton(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root)
    : StoreButton(owner, root) {
    if (owner) bank = owner->Resolve<Abstraction::IBank>();
}

void CrateStoreButton::LoadData(StoreItem* item) {
    StoreButton::LoadData(item);
    crateData = item ? dynamic_cast<const SupplyCrateStoreItemData*>(&item->Data()) : nullptr;
    // An entry that is no supply crate, or a crate without a token resource, behaves as a plain
    // button.
    isCrate = crateData && crateData->SecondaryResource();
}

uint64_t CrateStoreButton::TokenBalance() const {
    // A balance above zero proves that crateData and its secondary resource are set, so
    // SetButtonState uses them without a check.
    return isCrate && bank ? bank->GetResource(crateData->SecondaryResource()) : 0;
}

void CrateStoreButton::SetButtonState() {
    const uint64_t tokens = TokenBalance();
    hasSecondaryResource = tokens > 0;
    if (!hasSecondaryResource) {
        StoreButton::SetButtonState();
        return;
    }
    const auto* token = crateData->SecondaryResource();
    UiExtensions::Show(icon);
    if (icon) icon->Style().SetBackgroundImage(token->Icon());
    if (currentValueLabel) {
        currentValueLabel->SetText(fmt::format("  {}X", tokens));
        // The fiat text class may still be set from an earlier state, so it is taken off for the
        // token text.
        currentValueLabel->EnableClass(TextFiatClass, false);
        currentValueLabel->Style().SetColor(token->TextColor());
        currentValueLabel->Style().SetTextOutlineColor(token->TextOutlineColor());
    }
}

void CrateStoreButton::ApplyTextColor(bool apply) {
    // While tokens are shown the label keeps the token's own colours.
    if (!hasSecondaryResource) StoreButton::ApplyTextColor(apply);
}

bool CrateStoreButton::ValidateBalance(uint64_t newBalance) {
    // A token pays, whatever the price balance: a button left disabled by a short balance is
    // usable again once a token arrives (nothing else would enable it before the next showing).
    if (TokenBalance() > 0) {
        // Tokens do not lift the purchase limit: an entry that has reached it stays disabled,
        // though the result is still true.
        isEnabled = !data->ReachedPurchaseLimit();
        Refresh();
        return true;
    }
    return StoreButton::ValidateBalance(newBalance);
}

}  // namespace Game::Store::UI
