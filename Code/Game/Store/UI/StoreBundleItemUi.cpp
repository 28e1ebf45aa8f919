#include "Game/Store/UI/StoreBundleItemUi.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/IWorkSpace.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Store/BundleStoreItemData.h"

namespace Game::Store::UI {

using Engine::UI::TextElement;
using Framework::Core::UI::Documents::UiExtensions;

namespace {

constexpr const char* Highlight = "<color=#EF8C2A>{}</color>";

struct ProductFormat {
    const char* value;
    const char* sentence;
};

// The value on the card and the dialog's sentence of a product with an amount.
ProductFormat FormatOf(StoreProduct product) {
    switch (product) {
        case StoreProduct::BoostEarning:
            return {"{}%", "Boost academy earnings by {} "};
        case StoreProduct::OfflineTime:
            return {"{}H", "Offline earnings increased by {}"};
        case StoreProduct::StudySuccessRate:
            return {"{}%", "Increase study success rate by {}"};
        case StoreProduct::AdvancementSuccessRate:
            return {"{}%", "Increase student's advancement rate by {}"};
        case StoreProduct::StudyTime:
            // A share of each lesson, not minutes: the product multiplies lesson time by (1 - amount / 100).
            return {"{}%", "Decrease study time by {}"};
        case StoreProduct::RemoveAds:
            break;
    }
    return {"", ""};
}

}  // namespace

StoreBundleItemUi::StoreBundleItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                                     int itemMaxCount, std::vector<StoreProductIcon> icons,
                                     Engine::Render::Sprite* goldPerMinuteIcon,
                                     const Abstraction::IResource* goldResource)
    : UiElementBase(owner, root),
      itemMaxCount(itemMaxCount),
      productIcons(std::move(icons)),
      goldPerMinuteIcon(goldPerMinuteIcon),
      goldResource(goldResource) {
    if (!owner) return;
    Framework::Abstraction::IWorkSpace* dialog = nullptr;
    hasDialog = owner->TryGetWorkspace(DialogName, dialog);
    if (!hasDialog) Engine::Core::Log::Error("Store Bundle Dialog ui is missing!");
}

void StoreBundleItemUi::FindUiReferences() {
    bannerBg = Required("banner_bg");
    portraitIcon = Required("portrait_icon");
    titleLabel = Required<TextElement>("title_label");
    descriptionLabel = Required<TextElement>("description_label");
    infoButton = Required<Engine::UI::Button>("info_button");
    storeButton = std::make_unique<StoreButton>(parent, Required("store_button"));
    storeButton->Initialize();
    rows.clear();
    for (int k = 1; k <= itemMaxCount; ++k) {
        Row row;
        row.root = Required(fmt::format("resource_{}", k));
        row.icon = Required("resource_icon", row.root);
        row.value = Required<TextElement>("resource_value", row.root);
        UiExtensions::Hide(row.root);
        rows.push_back(row);
    }
}

void StoreBundleItemUi::SetupButtons() {
    storeButton->ButtonClicked().Subscribe([this] {
        if (data) purchaseButtonClicked.Raise(data->Id());
    });
    info = infoButton->Clicked().Connect([this] {
        if (data) informationButtonClicked.Raise(data->Id());
    });
}

void StoreBundleItemUi::RegisterEvents() {
    storeButton->RegisterEvents();
}

void StoreBundleItemUi::ClearEvents() {
    if (storeButton) storeButton->ClearEvents();
}

void StoreBundleItemUi::SetCartType(std::string cartType) {
    storeButton->SetCartType(std::move(cartType));
}

std::vector<BundleResourceItem> StoreBundleItemUi::BundleRows(const BundleStoreItemData& bundle,
                                                              const std::vector<StoreProductIcon>& productIcons,
                                                              Engine::Render::Sprite* goldPerMinuteIcon,
                                                              const Abstraction::IResource* goldResource) {
    std::vector<BundleResourceItem> out;
    for (const ResourceValue& r : bundle.Resources()) {
        const Abstraction::IResource* resource = r.Resource();
        if (!resource) continue;
        if (resource == goldResource) {
            const std::string minutes = fmt::format("{}Min", r.Amount());
            out.emplace_back(goldPerMinuteIcon, minutes,
                             fmt::format("Add academy earnings for <color=#EF8C2A>{}</color>", minutes));
        } else {
            out.emplace_back(resource->Icon(), std::to_string(r.Amount()),
                             fmt::format("Add <color=#EF8C2A>{}</color> {}", r.Amount(), resource->Name()));
        }
    }
    for (const ProductValue& p : bundle.Products()) {
        Engine::Render::Sprite* icon = nullptr;
        for (const auto& row : productIcons)
            if (row.Product() == p.StoreProduct()) {
                icon = row.Icon();
                break;
            }
        if (p.StoreProduct() == StoreProduct::RemoveAds) {
            out.emplace_back(icon, "", "Enjoy ad-free mode");
            continue;
        }
        const ProductFormat format = FormatOf(p.StoreProduct());
        const std::string value = fmt::format(fmt::runtime(format.value), p.Amount());
        out.emplace_back(icon, value,
                         fmt::format(fmt::runtime(format.sentence), fmt::format(Highlight, value)));
    }
    return out;
}

void StoreBundleItemUi::LoadData(StoreItem* item) {
    data = item;
    storeButton->LoadData(item);
    bundleStoreItemData = item ? dynamic_cast<const BundleStoreItemData*>(&item->Data()) : nullptr;
    bundleResourceItems.clear();
    if (bundleStoreItemData)
        bundleResourceItems = BundleRows(*bundleStoreItemData, productIcons, goldPerMinuteIcon, goldResource);
    // A card never shows more rows than it has: a longer bundle shows its first ones.
    for (size_t k = 0; k < rows.size(); ++k) UiExtensions::SetVisible(rows[k].root, k < bundleResourceItems.size());
}

bool StoreBundleItemUi::Refresh() {
    if (!data || !bundleStoreItemData) return false;
    titleLabel->SetText(bundleStoreItemData->Name());
    descriptionLabel->SetText(bundleStoreItemData->Description());
    portraitIcon->Style().SetBackgroundImage(bundleStoreItemData->Icon());
    UiExtensions::SetVisible(bannerBg, data->IsLimitedTime());
    for (size_t k = 0; k < rows.size() && k < bundleResourceItems.size(); ++k) {
        const BundleResourceItem& item = bundleResourceItems[k];
        rows[k].icon->Style().SetBackgroundImage(item.Icon());
        rows[k].icon->EnableClass(BigIconClass, item.Value().empty());
        rows[k].value->SetText(item.Value());
    }
    storeButton->Refresh();
    return true;
}

}  // namespace Game::Store::UI
