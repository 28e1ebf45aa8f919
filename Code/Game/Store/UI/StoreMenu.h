#pragma once
// The store screen: the whole catalogue in one vertical scroll view of five sections (bundles,
// gems, crates, resources, VIP), a row of five navigation buttons that scroll to a section and
// follow the scroll position, and the honor-point and dog-biscuit balances. It opens on the
// store's OpenUI (anything calling IStoreManager::OpenStoreUI), closing an open station menu
// first; a resource argument scrolls to the section that sells it one frame later, once the
// layout has its positions (gems to "Gems", any other to "Resources"). The bottom bar's store
// tab opens it as a workspace. Buying happens in the cards' store buttons.
//
// The screen reports what the player looks at: SectionSelected and SectionUnselected (the
// section's label) while it is shown, and SectionUnselected once at every hide;
// PurchaseButtonClicked and InformationButtonClicked (the item id) relay the cards'.
//
// Layout elements: "button_1" to "button_5" (each with "notification_icon"), "scroll_view_top",
// "items_container" (a scroll view), "resource_label_1", "resource_label_2", and the sections'
// roots "bundles_container" ("main_container"), "gems_container" ("item_1" to "item_5"),
// "supply_crates_container" ("supply_crate_1" to "_4"), "other_resources_container"
// ("gold_container", "honor_points_container", "dog_biscuit_container") and
// "vip_services_container" ("main_container", "item_no_ads").
#include <array>
#include <map>
#include <memory>
#include <string>

#include "Engine/Core/AnyObject.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core.UI/ResourceLabel/ResourceLabel.h"
#include "Game/Store/UI/StoreBundlesUi.h"
#include "Game/Store/UI/StoreOtherResourcesUi.h"
#include "Game/Store/UI/StoreResourceUi.h"
#include "Game/Store/UI/StoreSupplyCratesUi.h"
#include "Game/Store/UI/StoreVipServicesUi.h"

namespace Engine::Render {
class Sprite;
}
namespace Engine::UI {
class Button;
class ScrollView;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IResource;
class IStorePurchase;
}  // namespace Game::Abstraction
namespace Game::Abstraction::Station {
class IStudentStationUiManager;
}
namespace Game::Core::Data {
class ResourceData;
}

namespace Game::Store::UI {

class StoreMenu : public Framework::Core::UI::Documents::MenuComponent {
public:
    static constexpr size_t Sections = 5;
    static constexpr int GemCards = 5;
    static constexpr const char* SelectedClass = "nav-button__selected";
    enum Section : int { Bundles = 0, Gems = 1, Crates = 2, Resources = 3, Vip = 4 };

    template <class V>
    void Fields(V& v) {
        MenuComponent::Fields(v);
        v("bundleItemSmallLayout", bundleItemSmallLayout)("bundleItemBigLayout", bundleItemBigLayout);
        v("vipServiceItemLayout", vipServiceItemLayout);
        v("honorPointsResource", honorPointsResource)("dogBiscuitResource", dogBiscuitResource);
        v("gemResource", gemResource)("goldResource", goldResource);
        v("goldPerMinuteIcon", goldPerMinuteIcon);
    }

    // "Bundles", "Gems", "Crates", "Resources", "VIP"; "Error" for any other index.
    static std::string GetLabelName(int index);

    // The first showing loads every section with the store's catalogue.
    void ShowScreen(const std::string& source) override;
    void HideScreen(const std::string& source) override;

    void SelectNavButton(int index);
    void OnClickNavButton(int index);
    // The section whose top lies in "scroll_view_top" is selected; none leaves the selection.
    void OnScrollViewValueChanged();

    Engine::Core::Event<const std::string&>& SectionSelected() { return sectionSelected; }
    Engine::Core::Event<const std::string&>& SectionUnselected() { return sectionUnselected; }
    Engine::Core::Event<const std::string&>& PurchaseButtonClicked() { return purchaseButtonClicked; }
    Engine::Core::Event<const std::string&>& InformationButtonClicked() { return informationButtonClicked; }

    int CurrentSelectedIndex() const { return currentSelectedIndex; }
    bool IsItemsInitialized() const { return isItemsInitialized; }
    Engine::UI::ScrollView* ScrollView() const { return scrollView; }
    Engine::UI::Button* NavButton(int index) const { return navButtons[static_cast<size_t>(index)]; }
    Engine::UI::Element* NavButtonNotification(int index) const {
        return navButtonsNotifications[static_cast<size_t>(index)];
    }
    Engine::UI::Element* Container(int index) const { return containers[static_cast<size_t>(index)]; }
    Engine::UI::Element* ScrollViewTop() const { return scrollViewTop; }
    const std::map<std::string, Engine::UI::Element*>& ResourcesContainers() const { return resourcesContainers; }
    Core::UI::ResourceLabel::ResourceLabel* HonorPointsLabel() const { return honorPointsLabel.get(); }
    Core::UI::ResourceLabel::ResourceLabel* DogBiscuitLabel() const { return dogBiscuitLabel.get(); }
    StoreBundlesUi* BundlesUi() const { return bundlesUi.get(); }
    StoreResourceUi* GemsUi() const { return gemsUi.get(); }
    StoreSupplyCratesUi* CratesUi() const { return cratesUi.get(); }
    StoreOtherResourcesUi* OtherResourcesUi() const { return otherResourcesUi.get(); }
    StoreVipServicesUi* VipServicesUi() const { return vipServicesUi.get(); }

    // The card layouts (below Data/UI) the sections build their cards from at the first show.
    const std::string& BundleItemSmallLayout() const { return bundleItemSmallLayout; }
    const std::string& BundleItemBigLayout() const { return bundleItemBigLayout; }
    const std::string& VipServiceItemLayout() const { return vipServiceItemLayout; }

    Core::Data::ResourceData* GemResource() const { return gemResource; }
    Core::Data::ResourceData* GoldResource() const { return goldResource; }
    Core::Data::ResourceData* HonorPointsResource() const { return honorPointsResource; }
    Core::Data::ResourceData* DogBiscuitResource() const { return dogBiscuitResource; }

    // For screens made in code (tests): the fields a scene file sets.
    void SetResources(Core::Data::ResourceData* gems, Core::Data::ResourceData* gold,
                      Core::Data::ResourceData* honorPoints, Core::Data::ResourceData* dogBiscuits) {
        gemResource = gems;
        goldResource = gold;
        honorPointsResource = honorPoints;
        dogBiscuitResource = dogBiscuits;
    }
    void SetCardLayouts(std::string small, std::string big, std::string vip) {
        bundleItemSmallLayout = std::move(small);
        bundleItemBigLayout = std::move(big);
        vipServiceItemLayout = std::move(vip);
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SetScreenElements() override;
    void RegisterButtonCallbacks() override;
    void InitializeExtra() override {}
    void RegisterEventsInternal() override;
    void ClearEventsInternal() override;
    void Refresh() override;

private:
    void StoreManagerOnOpenUI(const std::string& source, const Engine::Core::AnyObject& arg);
    void StartNavigation(const Abstraction::IResource* resource);
    Engine::Core::Routine NavigationRoutine(std::string id, int index);
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);
    void RefreshNotifications();
    void LoadSections();
    // Scrolls without the scroll position choosing a section on the way.
    void ScrollQuietly(Engine::UI::Element* target);
    template <class S>
    void Relay(S& section);

    std::string bundleItemSmallLayout, bundleItemBigLayout, vipServiceItemLayout;  // below Data/UI
    Core::Data::ResourceData* honorPointsResource = nullptr;
    Core::Data::ResourceData* dogBiscuitResource = nullptr;
    Core::Data::ResourceData* gemResource = nullptr;
    Core::Data::ResourceData* goldResource = nullptr;
    Engine::Render::Sprite* goldPerMinuteIcon = nullptr;

    Engine::UI::Element* scrollViewTop = nullptr;
    Engine::UI::ScrollView* scrollView = nullptr;
    std::unique_ptr<Core::UI::ResourceLabel::ResourceLabel> honorPointsLabel, dogBiscuitLabel;
    std::unique_ptr<StoreBundlesUi> bundlesUi;
    std::unique_ptr<StoreResourceUi> gemsUi;
    std::unique_ptr<StoreSupplyCratesUi> cratesUi;
    std::unique_ptr<StoreOtherResourcesUi> otherResourcesUi;
    std::unique_ptr<StoreVipServicesUi> vipServicesUi;
    std::array<Engine::UI::Button*, Sections> navButtons{};
    std::array<Engine::UI::Element*, Sections> navButtonsNotifications{};
    std::array<Engine::UI::Element*, Sections> containers{};
    std::map<std::string, Engine::UI::Element*> resourcesContainers;
    bool isItemsInitialized = false;
    bool scrollingQuietly = false;
    int currentSelectedIndex = -1;
    StoreManager* storeManager = nullptr;
    Abstraction::Station::IStudentStationUiManager* studentStationUiManager = nullptr;
    Engine::Core::Event<const std::string&> sectionSelected, sectionUnselected, purchaseButtonClicked,
        informationButtonClicked;
    Engine::Core::Connection openUi;  // once, from creation to destruction
    Engine::Core::Connection purchases;
    Engine::Core::Connections elementConnections;  // a part may go before its element
    Engine::Core::RoutineHandle navigation;
};

}  // namespace Game::Store::UI
