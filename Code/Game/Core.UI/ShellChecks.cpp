/*
 * Registers one data rule that loads layouts from the data root and reports the elements they
 * lack, then looks into the game scene. The shared layouts need no scene and go first; the top
 * bars and offline earnings dialogs found in the scene name their own layouts. Findings go to the
 * report and checking goes on, so one run can list several. The element names are written out
 * here, so a screen that looks up a new element needs it added to its list.
 */
#include "Game/Core.UI/ShellChecks.h"

#include <memory>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Element.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/IdleTime/UI/IdleTimeMenu.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::Core::UI {

namespace {

// Both registers the rule and tags its violations, which keeps the two the same.
constexpr const char* Rule = "shell";

const std::vector<std::string> TopBarElements = {"root", "settings_button"};
// The label's "add_button" is left out because a layout may do without it.
const std::vector<std::string> ResourceLabelElements = {"icon", "text"};
const std::vector<std::string> IdleTimeElements = {
    "top_container",       "store_vip_service_item", "timer_text",  "max_time_text",  "regular_reward_text",
    "bonus_reward_text",   "piggy_bank_text",        "okay_button", "watch_ad_button"};

void CheckLayout(Engine::UI::UiContext& context, const LayoutNeeds& needs, DataCheck::CheckReport& report) {
    std::shared_ptr<const Engine::UI::LayoutAsset> layout;
    try {
        layout = context.LoadLayout(needs.file);
    } catch (const std::exception& e) {
        // A layout that cannot be loaded gives this one violation instead of one for each element.
        report.Violation(Rule, e.what());
        return;
    }
    auto root = layout->Instantiate();
    for (const auto& name : needs.elements)
        if (!root->Q(name)) report.Violation(Rule, "UI/" + needs.file + ": no element \"" + name + "\"");
}

// The cast gives null for a null item as well as for an offer of another kind, so both answer
// false.
bool OffersOfflineTime(const Store::StoreItemData* data) {
    const auto* vip = dynamic_cast<const Store::VipStoreItemData*>(data);
    if (!vip) return false;
    for (const auto& p : vip->Products())
        if (p.StoreProduct() == Store::StoreProduct::OfflineTime) return true;
    return false;
}

}  // namespace

const std::vector<LayoutNeeds>& SharedLayoutNeeds() {
    // Built on the first call and kept, so the returned reference stays valid afterwards.
    static const std::vector<LayoutNeeds> needs = {
        {"Buttons/BuyButton.xml", {"button", "icon", "value_text", "notification_icon"}},
        {"Buttons/UpgradeButton.xml",
         {"button", "icon", "value_text", "notification_icon", "max_container", "locked_button"}},
        {"Buttons/WatchAdButton.xml", {"main_button", "ad_icon", "sparkle", "notification_icon"}},
        {"Store/StoreButton.xml",
         {"old_value_container", "off_container", "icon", "notification_icon", "old_value_label", "value_label",
          "off_label", "button"}},
        {"Store/StoreVipServiceItem.xml",
         {"background_container", "bottom_container", "character_icon", "boost_icon", "boost_description_label",
          "boost_value_label", "title_label", "description_label", "store_button"}},
    };
    return needs;
}

void RegisterShellChecks(DataCheck::DataChecker& checker) {
    checker.AddRule(Rule, [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        Engine::UI::UiContext context(data.DataRoot());
        for (const auto& needs : SharedLayoutNeeds()) CheckLayout(context, needs, report);
        // Without the scene the rule ends here, with the shared layouts already checked.
        Engine::Core::Scene* scene = data.Scene("Game.json");
        if (!scene) return;
        std::vector<ResourceLabel::TopBar*> bars;
        scene->FindAll(bars, true);
        for (auto* bar : bars) {
            CheckLayout(context, {bar->Layout(), TopBarElements}, report);
            CheckLayout(context, {bar->ResourceLabelLayout(), ResourceLabelElements}, report);
        }
        std::vector<IdleTime::UI::IdleTimeMenu*> dialogs;
        scene->FindAll(dialogs, true);
        for (auto* dialog : dialogs) CheckLayout(context, {dialog->Layout(), IdleTimeElements}, report);
        // The catalogue only has to hold the offer if a dialog is there to show it.
        if (dialogs.empty()) return;
        std::vector<Store::StoreManager*> stores;
        scene->FindAll(stores, true);
        // One matching item in any store is enough. A scene with a dialog but no store leaves this
        // false and is reported.
        bool offered = false;
        for (auto* store : stores)
            for (const auto* item : store->Catalogue()) offered = offered || OffersOfflineTime(item);
        if (!offered)
            report.Violation(Rule, "Game.json: the store's catalogue holds no VIP offer with the OfflineTime product "
                                   "(the offline earnings dialog offers one)");
    });
}

}  // namespace Game::Core::UI
