/*
 * Builds the store screen from its layout, fills it on first show and keeps the navigation
 * buttons, the scroll position and the reported section in step. A click or a resource request
 * selects a button and scrolls quietly; a scroll by the player runs the other way and picks the
 * button from the section positions. Both ways end in SelectNavButton, which owns
 * currentSelectedIndex and raises the section events. SetScreenElements has to run before the
 * callbacks, loading, refreshing and event registration, because these use the labels and sections
 * it creates without testing them.
 */
#include "Game/Store/UI/StoreMenu.h"

#include <fmt/format.h>

#include "Engine/Core/AnyObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiContext.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"
#include "Game/Core.UI/Navigation/NavigationLayout.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Store/StoreManager.h"

namespace Game::Store::UI {

using Framework::Core::UI::Documents::UiExtensions;

// The table follows the order of the Section enum, so index 3 gives "Resources". The range test
// comes first because currentSelectedIndex is -1 until a section is selected, and that would read
// before the table.
std::string StoreMenu::GetLabelName(int index) {
    static const char* const labels[Sections] = {"Bundles", "Gems", "Crates", "Resources", "VIP"};
    if (index < 0 || index >= static_cast<int>(Sections)) return "Error";
    return labels[index];
}

void StoreMenu::OnCreated() {
    MenuComponent::OnCreated();
    // The cast gives null when no store is resolved or when it is another implementation of the
    // interface. The screen then never subscribes to OpenUI.
    storeManager = dynamic_cast<StoreManager*>(Resolve<Abstraction::IStoreManager>());
    studentStationUiManager = Resolve<Abstraction::Station::IStudentStationUiManager>();
    // Once for the screen's life: a second subscription would open and navigate twice per request.
    if (storeManager)
        openUi = storeManager->OpenUI().Connect(
            [this](const std::string& source, const Engine::Core::AnyObject& arg) { StoreManagerOnOpenUI(source, arg); });
}

// Both store callbacks capture this, so they are cut before the base class takes the screen down;
// a later request or purchase would otherwise reach a dying object.
void StoreMenu::OnDestroyed() {
    openUi.Disconnect();
    purchases.Disconnect();
    MenuComponent::OnDestroyed();
}

// Passes a section's item ids on through the menu's own events. The requires test is settled at
// compile time for each section type, so a section without InformationButtonClicked still compiles
// and simply relays purchases. It must run once per created section, or each click would be raised
// twice.
template <class S>
void StoreMenu::Relay(S& section) {
    section.PurchaseButtonClicked().Subscribe([this](const std::string& id) { purchaseButtonClicked.Raise(id); });
    if constexpr (requires { section.InformationButtonClicked(); })
        section.InformationButtonClicked().Subscribe(
            [this](const std::string& id) { informationButtonClicked.Raise(id); });
}

void StoreMenu::SetScreenElements() {
    // The map holds raw element pointers and is refilled only for resources that are set, so
    // entries of an earlier build must not linger.
    resourcesContainers.clear();
    for (size_t i = 0; i < Sections; ++i) {
        // Element names count from 1 and indices from 0: i = 2 finds "button_3", the Crates
        // button. The icon is looked up inside its button because all five share one name.
        navButtons[i] = Required<Engine::UI::Button>(fmt::format("button_{}", i + 1));
        navButtonsNotifications[i] = Required("notification_icon", navButtons[i]);
    }
    scrollViewTop = Required("scroll_view_top");
    scrollView = Required<Engine::UI::ScrollView>("items_container");

    honorPointsLabel = std::make_unique<Core::UI::ResourceLabel::ResourceLabel>(this, Required("resource_label_1"));
    dogBiscuitLabel = std::make_unique<Core::UI::ResourceLabel::ResourceLabel>(this, Required("resource_label_2"));
    honorPointsLabel->Initialize();
    dogBiscuitLabel->Initialize();
    honorPointsLabel->LoadData(honorPointsResource);
    dogBiscuitLabel->LoadData(dogBiscuitResource);

    auto load = [this](const std::string& path, const char* field) -> std::shared_ptr<const Engine::UI::LayoutAsset> {
        return Core::UI::Navigation::NavigationLayout::Load(*GetDocument(), path, Name(), field);
    };
    // Without a store the icon list is empty, so the sections can still be constructed.
    const std::vector<StoreProductIcon> icons = storeManager ? storeManager->ProductIcons() : std::vector<StoreProductIcon>{};
    bundlesUi = std::make_unique<StoreBundlesUi>(this, Required("bundles_container"), icons,
                                                 load(bundleItemSmallLayout, "bundleItemSmallLayout"),
                                                 load(bundleItemBigLayout, "bundleItemBigLayout"), goldPerMinuteIcon,
                                                 goldResource);
    gemsUi = std::make_unique<StoreResourceUi>(this, Required("gems_container"), gemResource, GemCards, false);
    cratesUi = std::make_unique<StoreSupplyCratesUi>(this, Required("supply_crates_container"));
    otherResourcesUi = std::make_unique<StoreOtherResourcesUi>(this, Required("other_resources_container"),
                                                               honorPointsResource, dogBiscuitResource, goldResource);
    vipServicesUi = std::make_unique<StoreVipServicesUi>(this, Required("vip_services_container"),
                                                         load(vipServiceItemLayout, "vipServiceItemLayout"), icons);
    // Initialize must precede the mapping below: the other-resources section creates its three
    // groups in FindUiReferences, not in its constructor, and their roots are read there.
    bundlesUi->Initialize();
    gemsUi->Initialize();
    cratesUi->Initialize();
    otherResourcesUi->Initialize();
    vipServicesUi->Initialize();
    Relay(*bundlesUi);
    Relay(*gemsUi);
    Relay(*cratesUi);
    Relay(*otherResourcesUi);
    Relay(*vipServicesUi);

    // Same order as the Section enum and navButtons, since one index addresses all three.
    containers = {bundlesUi->Root(), gemsUi->Root(), cratesUi->Root(), otherResourcesUi->Root(),
                  vipServicesUi->Root()};
    // An unset resource gets no entry, and StartNavigation ignores ids without one. Gems lead to
    // their whole section; the other three lead to their own group inside Resources, so a request
    // for dog biscuits scrolls to those cards and not just to the section.
    auto map = [this](const Core::Data::ResourceData* resource, Engine::UI::Element* target) {
        if (resource) resourcesContainers[resource->Identifier().Id()] = target;
    };
    map(gemResource, gemsUi->Root());
    map(goldResource, otherResourcesUi->StoreResourceGoldUi()->Root());
    map(dogBiscuitResource, otherResourcesUi->StoreDogBiscuitPointsUi()->Root());
    map(honorPointsResource, otherResourcesUi->StoreResourceHonorPointsUi()->Root());
    SelectNavButton(0);
}

void StoreMenu::RegisterButtonCallbacks() {
    for (auto* label : {honorPointsLabel.get(), dogBiscuitLabel.get()})
        label->AddButtonClicked().Subscribe([this](Abstraction::IResource* resource) { StartNavigation(resource); });
    elementConnections += scrollView->VerticalValueChanged().Connect([this](float) {
        if (!scrollingQuietly) OnScrollViewValueChanged();
    });
    // The index is captured by value because the click comes long after the loop variable is gone.
    for (size_t i = 0; i < Sections; ++i)
        elementConnections += navButtons[i]->Clicked().Connect([this, i] { OnClickNavButton(static_cast<int>(i)); });
}

// The flag is set last, so an exception from a section leaves it false and the next showing loads
// again. Nothing resets it afterwards.
void StoreMenu::LoadSections() {
    bundlesUi->LoadData(storeManager);
    gemsUi->LoadData(storeManager);
    cratesUi->LoadData(storeManager);
    otherResourcesUi->LoadData(storeManager);
    vipServicesUi->LoadData(storeManager);
    isItemsInitialized = true;
}

// The sections exist only once the screen is initialized, so an earlier call skips loading and
// leaves it to a later one. Loading comes before the base call so that the cards are there when
// the screen appears.
void StoreMenu::ShowScreen(const std::string& source) {
    if (IsInitialized() && !isItemsInitialized) LoadSections();
    MenuComponent::ShowScreen(source);
}

void StoreMenu::HideScreen(const std::string& source) {
    // Only a real hide reports the section left: hiding a hidden screen does nothing.
    if (IsActive() && IsVisible()) sectionUnselected.Raise(GetLabelName(currentSelectedIndex));
    MenuComponent::HideScreen(source);
}

// The screen is shown before navigation starts, as the routine counts on a layout pass after the
// showing. The argument is tested twice: AnyAs gives null for another type, and the stored
// resource pointer may itself be null.
void StoreMenu::StoreManagerOnOpenUI(const std::string& source, const Engine::Core::AnyObject& arg) {
    if (studentStationUiManager) studentStationUiManager->CloseActiveUI();
    ShowScreen(source);
    if (auto* const* resource = Engine::Core::AnyAs<Abstraction::IResource*>(arg); resource && *resource)
        StartNavigation(*resource);
}

// Resources are matched by id, not by address. Gems give index 1; honor points, gold and dog
// biscuits give 3. An unmapped resource returns before the running navigation is stopped, while a
// mapped one replaces it, so the latest request wins.
void StoreMenu::StartNavigation(const Abstraction::IResource* resource) {
    if (!resource) return;
    const std::string& id = resource->Identifier().Id();
    const int index = gemResource && id == gemResource->Identifier().Id() ? Gems : Resources;
    if (!resourcesContainers.contains(id)) return;
    if (navigation.IsRunning()) StopRoutine(navigation);
    navigation = StartRoutine(NavigationRoutine(id, index));
}

// The id is taken by value because the routine outlives its caller's reference across the wait.
// The button is selected explicitly, since the quiet scroll that follows does not choose one.
Engine::Core::Routine StoreMenu::NavigationRoutine(std::string id, int index) {
    // The screen was just shown: its layout has positions only after a frame.
    co_await Engine::Core::NextFrame{};
    SelectNavButton(index);
    ScrollQuietly(resourcesContainers[id]);
}

// The flag covers only change events raised during the ScrollTo call itself. Calls must not nest,
// as the inner one would clear the flag early.
void StoreMenu::ScrollQuietly(Engine::UI::Element* target) {
    scrollingQuietly = true;
    scrollView->ScrollTo(target);
    scrollingQuietly = false;
}

// The index must be 0 to 4; it is not checked here. Going from Gems to Crates raises unselected
// "Gems", then selected "Crates". Returning early on the same index keeps a stream of scroll
// events from repeating them. While the screen is inactive only the button style and the index
// change.
void StoreMenu::SelectNavButton(int index) {
    if (index == currentSelectedIndex) return;
    if (currentSelectedIndex >= 0) {
        navButtons[static_cast<size_t>(currentSelectedIndex)]->RemoveClass(SelectedClass);
        if (IsActive()) sectionUnselected.Raise(GetLabelName(currentSelectedIndex));
    }
    navButtons[static_cast<size_t>(index)]->AddClass(SelectedClass);
    currentSelectedIndex = index;
    if (IsActive()) sectionSelected.Raise(GetLabelName(index));
}

void StoreMenu::OnClickNavButton(int index) {
    if (index < 0 || index >= static_cast<int>(Sections)) return;
    SelectNavButton(index);
    // Bundles come first, so the view goes straight to the start of the content.
    if (index == Bundles) {
        scrollingQuietly = true;
        scrollView->SetVerticalValue(0);
        scrollingQuietly = false;
        return;
    }
    // ScrollTo moves the least that shows a section: scrolling past it first brings its top to
    // the top of the view. The last section is scrolled to directly.
    if (index == Gems || index == Crates)
        ScrollQuietly(containers[static_cast<size_t>(index + 1)]);
    else if (index == Resources)
        ScrollQuietly(containers[static_cast<size_t>(index - 1)]);
    ScrollQuietly(containers[static_cast<size_t>(index)]);
}

void StoreMenu::OnScrollViewValueChanged() {
    // The scroll has moved the content, but positions follow only at the next layout.
    if (Engine::UI::Document* d = GetDocument()) d->Update();
    const Engine::UI::Rect t = scrollViewTop->WorldBound();
    for (size_t i = 0; i < Sections; ++i) {
        const Engine::UI::Rect s = containers[i]->WorldBound();
        // Tests the section's top left corner against a half-open area: with t.y = 100 and height
        // 50, a top at 100 or 149 matches and one at 150 does not. If several match, the first in
        // section order wins.
        if (t.y <= s.y && s.y < t.y + t.height && t.x <= s.x && s.x < t.x + t.width) {
            SelectNavButton(static_cast<int>(i));
            return;
        }
    }
}

void StoreMenu::Refresh() {
    honorPointsLabel->Refresh();
    dogBiscuitLabel->Refresh();
    bundlesUi->Refresh();
    gemsUi->Refresh();
    cratesUi->Refresh();
    otherResourcesUi->Refresh();
    vipServicesUi->Refresh();
    RefreshNotifications();
}

// Only the Crates icon is driven here. It is hidden when there is no store or no free-crate
// manager.
void StoreMenu::RefreshNotifications() {
    const auto* crates = storeManager ? storeManager->FreeCrateManager() : nullptr;
    UiExtensions::SetVisible(navButtonsNotifications[Crates], crates && crates->HasFreeCrates());
}

void StoreMenu::RegisterEventsInternal() {
    // The Connected test keeps a repeated registration from handling each purchase twice.
    // ClearEventsInternal drops this connection, whereas openUi stays so that a hidden screen can
    // still be opened.
    if (storeManager && !purchases.Connected())
        purchases = storeManager->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
    honorPointsLabel->RegisterEvents();
    dogBiscuitLabel->RegisterEvents();
    bundlesUi->RegisterEvents();
    gemsUi->RegisterEvents();
    cratesUi->RegisterEvents();
    otherResourcesUi->RegisterEvents();
    vipServicesUi->RegisterEvents();
}

void StoreMenu::ClearEventsInternal() {
    purchases.Disconnect();
    honorPointsLabel->ClearEvents();
    dogBiscuitLabel->ClearEvents();
    bundlesUi->ClearEvents();
    gemsUi->ClearEvents();
    cratesUi->ClearEvents();
    otherResourcesUi->ClearEvents();
    vipServicesUi->ClearEvents();
}

// The purchased item is looked up in the catalogue by id, and its category decides which sections
// to redraw. An item that is not found redraws none, but the crate notification is still brought
// up to date.
void StoreMenu::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    const StoreItem* item =
        purchase && purchase->StoreItem() && storeManager ? storeManager->FindItem(purchase->StoreItem()->Id()) : nullptr;
    if (item) switch (item->Data().Category()) {
            case StoreCategory::Bundle:
            case StoreCategory::VIP:
                // A bundle may hold a VIP product and the reverse: both sections show the effect.
                bundlesUi->Refresh();
                vipServicesUi->Refresh();
                break;
            case StoreCategory::SupplyCrate:
                cratesUi->Refresh();
                break;
            case StoreCategory::Resources:
            case StoreCategory::Other:
                break;  // the cards' buttons read the limit at their click
        }
    RefreshNotifications();
}

}  // namespace Game::Store::UI
