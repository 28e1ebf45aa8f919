/*
 * Compares the game scene's store data with what the store's screens can show, and reports each
 * mismatch as a violation of one rule. The scene checks read catalogues, icons and crate pictures;
 * the layout check really initialises each store menu on a scratch document and builds sample
 * cards to find missing elements. Each check returns its messages as a list, with the file or
 * offer named where it is known, and the registered rule gathers the lists and reports them.
 */
#include "Game/Store/UI/StoreChecks.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Framework/Core.UI/Documents/RequiredElement.h"
#include "Game/Core.UI/ShellChecks.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreBundlesUi.h"
#include "Game/Store/UI/StoreMenu.h"
#include "Game/Store/UI/StoreOtherResourcesUi.h"
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"
#include "Game/Store/UI/StoreSupplyCratesUi.h"
#include "Game/Store/UI/StoreVipServicesUi.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::Store::UI {

namespace {

constexpr const char* Rule = "store";
// The most reward rows a crate may hold before CheckStoreScene reports it.
constexpr int MaxCrateRows = 5;

const char* ProductName(StoreProduct product) {
    for (const auto& [value, name] : Engine::Assets::EnumNames<StoreProduct>::Values)
        if (value == product) return name;
    // Reached for a value that has no entry in the name table, so a message can still be built.
    return "?";
}

void CheckOffers(const StoreManager& store, const StoreMenu& menu, const std::string& where,
                 std::vector<std::string>& out) {
    // Pairs each resource a menu refers to with the number of cards the store has for it. A
    // resource added to the store with its own cards needs a row here to be checked.
    const struct {
        const Core::Data::ResourceData* resource;
        const char* field;
        int cards;
    } groups[] = {
        {menu.GemResource(), "gemResource", StoreMenu::GemCards},
        {menu.GoldResource(), "goldResource", StoreOtherResourcesUi::GoldCards},
        {menu.HonorPointsResource(), "honorPointsResource", StoreOtherResourcesUi::HonorPointsCards},
        {menu.DogBiscuitResource(), "dogBiscuitResource", StoreOtherResourcesUi::DogBiscuitCards},
    };
    for (const auto& g : groups) {
        // Nothing can be counted without the resource, so this is reported alone and the next
        // group follows.
        if (!g.resource) {
            out.push_back(where + "StoreMenu " + g.field + ": no resource given");
            continue;
        }
        int offers = 0;
        // Offers match by resource pointer, not by name, so the menu and the catalogue must refer
        // to the same object.
        for (const auto* item : store.Catalogue())
            if (const auto* r = dynamic_cast<const ResourceStoreItemData*>(item); r && r->Resource() == g.resource)
                ++offers;
        // Both directions count: too few offers for the cards is reported just like too many.
        if (offers != g.cards)
            out.push_back(fmt::format("{}the catalogue holds {} offers of {} for the store's {} cards of it", where,
                                      offers, g.resource->Name(), g.cards));
    }
}

// The VIP card's elements: the shell's, as it places the same card in the offline earnings dialog.
const std::vector<std::string>& VipCardElements() {
    // Static because the function returns a reference, which must outlive the call. When the shell
    // lists no such file the result is empty, and the VIP card lookups then check nothing.
    static const std::vector<std::string> none;
    for (const auto& needs : Core::UI::SharedLayoutNeeds())
        if (needs.file == "Store/StoreVipServiceItem.xml") return needs.elements;
    return none;
}

// Runs a lookup, keeping the message of the fatal error a missing element raises.
void Collect(const std::function<void()>& lookUp, std::vector<std::string>& out) {
    // The exception ends the lookup, so one call yields at most one message. To report several
    // missing elements, each needs its own call.
    try {
        lookUp();
    } catch (const std::exception& e) {
        out.push_back(e.what());
    }
}

}  // namespace

// Every crate offer of every store is checked against every opening overlay in the scene: the
// overlay needs a row for the crate, and the row needs three pictures whose files exist under
// dataRoot.
std::vector<std::string> CheckCrateOpeningScene(const Engine::Core::Scene& scene, const std::string& sceneFile,
                                                const std::filesystem::path& dataRoot) {
    std::vector<std::string> out;
    std::vector<StoreManager*> stores;
    scene.FindAll(stores, true);
    std::vector<StoreSupplyCrateOpenUi*> overlays;
    scene.FindAll(overlays, true);
    const std::string where = sceneFile + ": ";
    for (const StoreManager* store : stores)
        for (const StoreItemData* item : store->Catalogue()) {
            const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(item);
            if (!crate) continue;
            const std::string what = where + "store offer " + crate->ItemId() + ": ";
            // Reported once for each crate; the loop below then has nothing to visit.
            if (overlays.empty()) out.push_back(what + "no StoreSupplyCrateOpenUi shows the crate opened");
            for (const StoreSupplyCrateOpenUi* overlay : overlays) {
                const CrateSprites* row = nullptr;
                // The loop does not stop at a match, so if two rows refer to the same crate the
                // last one is checked.
                for (const auto& r : overlay->CratesSprites())
                    if (r.Data() == crate) row = &r;
                // Several overlays may be in the scene, so a message names the object that carries
                // the faulty one.
                const std::string owner = "the StoreSupplyCrateOpenUi on '" + overlay->ObjectName() + "'";
                if (!row) {
                    out.push_back(what + owner + " has no cratesSprites row for it");
                    continue;
                }
                const std::pair<const char*, const Engine::Render::Sprite*> pictures[] = {
                    {"closeIcon", row->CloseIcon()},
                    {"openBackIcon", row->OpenBackIcon()},
                    {"openFrontIcon", row->OpenFrontIcon()},
                };
                for (const auto& [field, picture] : pictures) {
                    // An unset picture and a picture whose file is absent get different messages,
                    // and the path is read only when a picture is set.
                    if (!picture)
                        out.push_back(fmt::format("{}{}: its cratesSprites row has no {}", what, owner, field));
                    else if (!std::filesystem::is_regular_file(dataRoot / picture->Path()))
                        out.push_back(fmt::format("{}{}: its cratesSprites {} {} is missing", what, owner, field,
                                                  picture->Path()));
                }
            }
        }
    return out;
}

// Changes the menu it is given: it is initialised on the scratch document and its layout name is
// swapped while sample cards are built. The name is restored and the events are cleared before the
// function ends.
std::vector<std::string> CheckStoreLayouts(StoreMenu& menu, Engine::UI::UiContext& context) {
    std::vector<std::string> out;
    // The screen resolves its services through a scene controller the check's scene (built,
    // never created) does not have; what it logs about that says nothing of the data.
    Engine::Core::Log::SetConsoleEnabled(false);
    Engine::UI::Document scratch(context, "StoreLayoutCheck");
    // A copy, because SetLayout below replaces the menu's own name.
    const std::string menuLayout = menu.Layout();
    Collect([&] { menu.Initialize(scratch); }, out);
    // The cards are tried only after a clean start of the screen. If initialising raised an error,
    // that message is the only one for this menu.
    if (out.empty() && menu.IsInitialized()) {
        // The fixed ad-free card is the shared VIP card, whose lookups tolerate a missing element.
        if (auto* noAds = menu.VipServicesUi() ? menu.VipServicesUi()->Root()->Q("item_no_ads") : nullptr)
            for (const auto& name : VipCardElements())
                Collect([&] { Framework::Core::UI::Documents::RequireElement(noAds, name, menuLayout); }, out);
        // The cards built at the first show, one of each layout. While one is built the screen
        // names its layout, so a message names the card's file.
        const struct {
            const std::string& file;
            std::function<void(Engine::UI::Element*)> build;
        } cards[] = {
            {menu.BundleItemSmallLayout(),
             [&](Engine::UI::Element* root) {
                 // No icons, sprites or resource are needed, since initialising only looks up
                 // elements and no item is loaded. With SmallRows the card requires "resource_1"
                 // to "resource_4".
                 StoreBundleItemUi(&menu, root, StoreBundlesUi::SmallRows, {}, nullptr, nullptr).Initialize();
             }},
            {menu.BundleItemBigLayout(),
             [&](Engine::UI::Element* root) {
                 StoreBundleItemUi(&menu, root, StoreBundlesUi::BigRows, {}, nullptr, nullptr).Initialize();
             }},
            {menu.VipServiceItemLayout(),
             [&](Engine::UI::Element* root) {
                 // One Collect for each name reports all the missing elements of this card, where
                 // a bundle card stops at its first.
                 for (const auto& name : VipCardElements())
                     Collect([&] { Framework::Core::UI::Documents::RequireElement(root, name, menu.Layout()); }, out);
             }},
        };
        for (const auto& card : cards) {
            menu.SetLayout(card.file);
            // The instantiated tree is a temporary that lives until this statement ends, so it is
            // valid only while build runs; a card must not be kept beyond it.
            Collect([&] { card.build(context.LoadLayout(card.file)->Instantiate().get()); }, out);
        }
        menu.SetLayout(menuLayout);
        // The scratch document goes first: nothing of the screen may still listen to it.
        menu.ClearEvents();
    }
    // Has to be reached on every path: an early return added above would leave the console off for
    // the checks that follow.
    Engine::Core::Log::SetConsoleEnabled(true);
    return out;
}

std::vector<std::string> CheckStoreScene(const Engine::Core::Scene& scene, const std::string& sceneFile) {
    std::vector<std::string> out;
    std::vector<StoreManager*> stores;
    scene.FindAll(stores, true);
    std::vector<StoreMenu*> menus;
    scene.FindAll(menus, true);
    const std::string where = sceneFile + ": ";
    for (const StoreManager* store : stores) {
        size_t crates = 0;
        // Follows the catalogue's order: it stays true until a VIP offer has been seen, and offers
        // of other kinds in between don't change it.
        bool firstVip = true;
        for (const StoreItemData* item : store->Catalogue()) {
            if (!item) continue;
            const std::string what = where + "store offer " + item->ItemId() + ": ";
            if (const auto* bundle = dynamic_cast<const BundleStoreItemData*>(item)) {
                const size_t rows = bundle->Resources().size() + bundle->Products().size();
                // The card would silently drop the extra rows, so a bundle of 6 is reported while
                // one of 5 passes.
                if (rows > static_cast<size_t>(StoreBundlesUi::BigRows))
                    out.push_back(fmt::format("{}the bundle holds {} rows; its card shows at most {}", what, rows,
                                              StoreBundlesUi::BigRows));
            } else if (const auto* crate = dynamic_cast<const SupplyCrateStoreItemData*>(item)) {
                ++crates;
                if (crate->Rewards().size() > static_cast<size_t>(MaxCrateRows))
                    out.push_back(fmt::format("{}the crate's table holds {} rows; at most {}", what,
                                              crate->Rewards().size(), MaxCrateRows));
                double sum = 0;
                for (const auto& row : crate->Rewards()) sum += row.PercentChance();
                // The tolerance absorbs rounding in the sum. Rows of 33.3, 33.3 and 33.4 pass;
                // three rows of 33.3 make 99.9 and are reported, as is a crate without rewards,
                // whose sum is 0.
                if (std::abs(sum - 100) > 0.01)
                    out.push_back(fmt::format("{}the crate's chances sum to {} %, not 100 %", what, sum));
            } else if (dynamic_cast<const VipStoreItemData*>(item)) {
                const bool noAds = StoreVipServicesUi::IsNoAdsOffer(*item);
                // The two tests together allow a single ad-free offer, and only in first place. A
                // store with no VIP offer passes both.
                if (firstVip && !noAds)
                    out.push_back(what + "the first VIP offer must hold RemoveAds (the store's fixed ad-free card)");
                if (!firstVip && noAds)
                    out.push_back(what + "only the first VIP offer may hold RemoveAds (one ad-free card)");
                firstVip = false;
            }
        }
        if (crates > StoreSupplyCratesUi::Cards)
            out.push_back(fmt::format("{}the catalogue holds {} crates; the store shows at most {}", where, crates,
                                      StoreSupplyCratesUi::Cards));
        std::map<StoreProduct, int> icons;
        for (const auto& row : store->ProductIcons()) {
            ++icons[row.Product()];
            if (!row.Icon())
                out.push_back(where + "StoreManager productIcons: " +
                              ProductName(row.Product()) + " has no icon");
        }
        // Walks every named product rather than the rows, so one without a row is found too:
        // indexing the map gives 0 for it. Two rows for the same product are reported as well.
        for (const auto& [p, name] : Engine::Assets::EnumNames<StoreProduct>::Values)
            if (icons[p] != 1)
                out.push_back(fmt::format("{}StoreManager productIcons: {} rows for {}; one per product", where,
                                          icons[p], name));
        // The counts depend on both sides, so each store is compared with each menu in the scene.
        for (const StoreMenu* menu : menus) CheckOffers(*store, *menu, where, out);
    }
    return out;
}

void RegisterStoreChecks(DataCheck::DataChecker& checker) {
    checker.AddRule(Rule, [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        Engine::Core::Scene* scene = data.Scene("Game.json");
        // Without the scene there is nothing to compare, and the rule reports no violation of its
        // own.
        if (!scene) return;
        std::vector<std::string> out = CheckStoreScene(*scene, "Game.json");
        for (auto& v : CheckCrateOpeningScene(*scene, "Game.json", data.DataRoot())) out.push_back(std::move(v));
        Engine::UI::UiContext context(data.DataRoot());
        std::vector<StoreMenu*> menus;
        scene->FindAll(menus, true);
        // Runs after the two scene checks because it alone alters the menus. One UI context serves
        // them all.
        for (StoreMenu* menu : menus)
            for (auto& v : CheckStoreLayouts(*menu, context)) out.push_back(std::move(v));
        for (auto& v : out) report.Violation(Rule, std::move(v));
    });
}

}  // namespace Game::Store::UI
