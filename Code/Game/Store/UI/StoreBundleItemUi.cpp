/*
 * Fills a bundle's card from a store item and passes its clicks on. FindUiReferences makes the
 * store button and the rows that the other methods use, so it has to run before SetupButtons,
 * RegisterEvents or LoadData. LoadData chooses the rows and shows or hides them, while Refresh
 * draws the texts and pictures. The same row list feeds the card and the dialog opened by the
 * information button.
 */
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
#include "Game/Store/UI/StoreBundleDialog.h"

namespace Game::Store::UI {

using Engine::UI::TextElement;
using Framework::Core::UI::Documents::UiExtensions;

StoreBundleItemUi::StoreBundleItemUi(Framework::Core::UI::Documents::MenuComponent* owner, Engine::UI::Element* root,
                                     int itemMaxCount, std::vector<StoreProductIcon> icons,
                                     Engine::Render::Sprite* goldPerMinuteIcon,
                                     const Abstraction::IResource* goldResource)
    : UiElementBase(owner, root),
      itemMaxCount(itemMaxCount),
      productIcons(std::move(icons)),
      goldPerMinuteIcon(goldPerMinuteIcon),
      goldResource(goldResource) {
    Framework::Abstraction::IWorkSpace* dialog = nullptr;
    // A workspace found under this name but of another type also leaves the pointer null, and the
    // information button then only raises its event.
    if (owner && owner->TryGetWorkspace(DialogName, dialog)) storeBundleDialog = dynamic_cast<StoreBundleDialog*>(dialog);
    if (!storeBundleDialog) Engine::Core::Log::Error("Store Bundle Dialog ui is missing!");
}

void StoreBundleItemUi::FindUiReferences() {
    bannerBg = Required("banner_bg");
    portraitIcon = Required("portrait_icon");
    titleLabel = Required<TextElement>("title_label");
    descriptionLabel = Required<TextElement>("description_label");
    infoButton = Required<Engine::UI::Button>("info_button");
    storeButton = std::make_unique<StoreButton>(parent, Required("store_button"));
    storeButton->Initialize();
    // Starting from an empty list keeps rows[k] matched to element "resource_<k+1>": the element
    // names count from 1, the vector from 0.
    rows.clear();
    for (int k = 1; k <= itemMaxCount; ++k) {
        auto row = std::make_unique<StoreBundleResourceItem>(parent, Required(fmt::format("resource_{}", k)));
        row->Initialize();
        // A row stays hidden until LoadData has an entry for it.
        row->SetVisible(false);
        rows.push_back(std::move(row));
    }
}

void StoreBundleItemUi::SetupButtons() {
    storeButton->ButtonClicked().Subscribe([this] {
        // The card may have no item yet, and the event needs an id.
        if (data) purchaseButtonClicked.Raise(data->Id());
    });
    info = infoButton->Clicked().Connect([this] { OnInformationClicked(); });
}

void StoreBundleItemUi::OnInformationClicked() {
    if (!data) return;
    informationButtonClicked.Raise(data->Id());
    // The dialog receives a view of this card's own vector, not a copy made here; the next
    // LoadData clears and refills that vector.
    if (storeBundleDialog) storeBundleDialog->ShowScreen(data, bundleResourceItems);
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

void StoreBundleItemUi::LoadData(StoreItem* item) {
    data = item;
    storeButton->LoadData(item);
    // An item that is not a bundle gives null, as does no item: the row list stays empty, every
    // row is hidden and Refresh returns false.
    bundleStoreItemData = item ? dynamic_cast<const BundleStoreItemData*>(&item->Data()) : nullptr;
    bundleResourceItems.clear();
    if (bundleStoreItemData)
        bundleResourceItems =
            BundleResourceItem::ForBundle(*bundleStoreItemData, goldResource, goldPerMinuteIcon, productIcons);
    // A card never shows more rows than it has: a longer bundle shows its first ones.
    for (size_t k = 0; k < rows.size(); ++k) {
        // With 4 rows and 2 entries, rows 0 and 1 are loaded and shown, rows 2 and 3 hidden,
        // including those an earlier item had filled.
        const bool shown = k < bundleResourceItems.size();
        if (shown) rows[k]->LoadData(bundleResourceItems[k]);
        rows[k]->SetVisible(shown);
    }
}

bool StoreBundleItemUi::Refresh() {
    if (!data || !bundleStoreItemData) return false;
    titleLabel->SetText(bundleStoreItemData->Name());
    descriptionLabel->SetText(bundleStoreItemData->Description());
    portraitIcon->Style().SetBackgroundImage(bundleStoreItemData->Icon());
    UiExtensions::SetVisible(bannerBg, data->IsLimitedTime());
    for (size_t k = 0; k < rows.size() && k < bundleResourceItems.size(); ++k) rows[k]->Refresh();
    storeButton->Refresh();
    return true;
}

}  // namespace Game::Store::UI
