/*
 * Binds one store item to a card: LoadData keeps the item and its resource offer, and Refresh
 * turns them into icons, texts and the state of the store button. FindUiReferences has to run
 * first, as it makes the button and finds the elements that loading and refreshing use. The
 * balance reaches the button by two paths: Refresh reads it from the bank, and each matching
 * transaction brings the new one while events are registered.
 */
#include "Game/Store/UI/StoreResourceItemUi.h"

#include <fmt/format.h>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IRewardValue.h"
#include "Game/Abstraction/IStoreCoupon.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Store/ResourceStoreItemData.h"

namespace Game::Store::UI {

using Engine::UI::TextElement;
using Framework::Core::UI::Documents::UiExtensions;
using Game::Core::Utils::StringUtils;

StoreResourceItemUi::StoreResourceItemUi(Framework::Core::UI::Documents::MenuComponent* owner,
                                         Engine::UI::Element* root, bool isGold)
    : UiElementBase(owner, root), isGold(isGold) {
    // Without an owner both services stay null; Refresh then shows the plain amount and skips the
    // balance check.
    if (owner) {
        bank = owner->Resolve<Abstraction::IBank>();
        rewardValue = owner->Resolve<Abstraction::IRewardValue>();
    }
}

StoreResourceItemUi::~StoreResourceItemUi() {
    ClearEvents();
}

void StoreResourceItemUi::FindUiReferences() {
    resourceIcon = Required("resource_icon");
    valueIcon = Required("value_icon");
    bannerBg = Required("banner_bg");
    oldValueContainer = Required("old_value_container");
    oldValueLabel = Required<TextElement>("old_value_label");
    valueLabel = Required<TextElement>("value_label");
    bannerLabel = Required<TextElement>("banner_label");
    timeValueLabel = Required<TextElement>("time_value_label");
    storeButton = std::make_unique<StoreButton>(parent, Required("buy_button"));
    storeButton->Initialize();
}

void StoreResourceItemUi::SetupButtons() {
    storeButton->ButtonClicked().Subscribe([this] {
        // The item is read at the click, so one subscription serves whichever item is loaded
        // later.
        if (data) purchaseButtonClicked.Raise(data->Id());
    });
}

void StoreResourceItemUi::RegisterEvents() {
    storeButton->RegisterEvents();
    // The currency comes from the loaded item, so LoadData goes before this call. The Connected
    // test keeps a repeated call from subscribing twice.
    if (!bank || !data || data->Data().Currency() != StoreItemCurrency::Resource || performed.Connected()) return;
    performed = bank->TransactionPerformed().Connect(
        [this](const Abstraction::BankTransaction& transaction, uint64_t balance) {
            if (data && transaction.Resource() == data->Data().PriceResource()) storeButton->ValidateBalance(balance);
        });
}

void StoreResourceItemUi::ClearEvents() {
    // The destructor calls this too, and the button is still null if FindUiReferences never ran.
    if (storeButton) storeButton->ClearEvents();
    performed.Disconnect();
}

void StoreResourceItemUi::LoadData(StoreItem* item) {
    data = item;
    // The cast gives null for an item that is no resource offer; Refresh then returns false and
    // leaves the card untouched.
    resourceStoreItemData = item ? dynamic_cast<const ResourceStoreItemData*>(&item->Data()) : nullptr;
    storeButton->LoadData(item);
}

void StoreResourceItemUi::UpdateCoupon(Abstraction::IStoreCoupon* coupon) {
    // Both fields are set before Refresh, because ApplyBonusLook reads them there. A null coupon
    // resets them and so brings back the plain look.
    isBonus = coupon != nullptr;
    bonusAmount = coupon ? coupon->BonusPercent() : 0;
    Refresh();
}

bool StoreResourceItemUi::Refresh() {
    if (!data || !resourceStoreItemData) return false;
    auto* resource = resourceStoreItemData->Resource();
    resourceIcon->Style().SetBackgroundImage(resourceStoreItemData->Icon());
    valueIcon->Style().SetBackgroundImage(resource ? resource->Icon() : nullptr);
    const uint64_t amount = resourceStoreItemData->Amount();
    const uint64_t value =
        rewardValue ? rewardValue->GetRewardValue(resource, static_cast<float>(amount)).Value() : amount;
    valueLabel->SetText(StringUtils::FormatCurrency(value, "N2"));
    // Has to follow the plain value text: with a bonus it overwrites that text, without one the
    // text stays.
    ApplyBonusLook();
    storeButton->Refresh();
    UiExtensions::SetVisible(timeValueLabel, isGold);
    if (isGold) timeValueLabel->SetText(fmt::format("{}min", amount));
    // The subscription reports later transactions only, so the present balance is checked here.
    if (bank && data->Data().Currency() == StoreItemCurrency::Resource && data->Data().PriceResource())
        storeButton->ValidateBalance(bank->GetResource(data->Data().PriceResource()));
    return true;
}

void StoreResourceItemUi::ApplyBonusLook() {
    // These three switches come before the early return so that a coupon's end also undoes its
    // look.
    UiExtensions::SetVisible(oldValueContainer, isBonus);
    UiExtensions::SetVisible(bannerBg, isBonus);
    valueLabel->EnableClass(SaleClass, isBonus);
    if (!isBonus) return;
    const uint64_t amount = resourceStoreItemData->Amount();
    oldValueLabel->SetText(std::to_string(amount));
    // The percent is a float, so the division keeps its fraction: 200 with a 25 percent bonus
    // gives 200 * 1.25 = 250.
    valueLabel->SetText(fmt::format(R"(<color=white><gradient="Sale Text">{}</gradient></color>)",
                                    static_cast<float>(amount) * (1 + bonusAmount / 100)));
    bannerLabel->SetText(fmt::format("{}%", bonusAmount));
}

}  // namespace Game::Store::UI
