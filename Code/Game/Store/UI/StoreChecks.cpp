#include "Game/Store/UI/StoreChecks.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

#include "Engine/Core/Scene.h"
#include "Game/DataCheck/DataCheckContext.h"
#include "Game/DataCheck/DataChecker.h"
#include "Game/Store/BundleStoreItemData.h"
#include "Game/Store/ResourceStoreItemData.h"
#include "Game/Store/StoreManager.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreBundlesUi.h"
#include "Game/Store/UI/StoreMenu.h"
#include "Game/Store/UI/StoreOtherResourcesUi.h"
#include "Game/Store/UI/StoreSupplyCratesUi.h"
#include "Game/Store/UI/StoreVipServicesUi.h"
#include "Game/Store/VipStoreItemData.h"

namespace Game::Store::UI {

namespace {

constexpr const char* Rule = "store";
constexpr int MaxCrateRows = 5;

const char* ProductName(StoreProduct product) {
    for (const auto& [value, name] : Engine::Assets::EnumNames<StoreProduct>::Values)
        if (value == product) return name;
    return "?";
}

void CheckOffers(const StoreManager& store, const StoreMenu& menu, const std::string& where,
                 std::vector<std::string>& out) {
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
        if (!g.resource) {
            out.push_back(where + "StoreMenu " + g.field + ": no resource given");
            continue;
        }
        int offers = 0;
        for (const auto* item : store.Catalogue())
            if (const auto* r = dynamic_cast<const ResourceStoreItemData*>(item); r && r->Resource() == g.resource)
                ++offers;
        if (offers != g.cards)
            out.push_back(fmt::format("{}the catalogue holds {} offers of {} for the store's {} cards of it", where,
                                      offers, g.resource->Name(), g.cards));
    }
}

}  // namespace

std::vector<std::string> CheckStoreScene(const Engine::Core::Scene& scene, const std::string& sceneFile) {
    std::vector<std::string> out;
    std::vector<StoreManager*> stores;
    scene.FindAll(stores, true);
    std::vector<StoreMenu*> menus;
    scene.FindAll(menus, true);
    const std::string where = sceneFile + ": ";
    for (const StoreManager* store : stores) {
        size_t crates = 0;
        bool firstVip = true;
        for (const StoreItemData* item : store->Catalogue()) {
            if (!item) continue;
            const std::string what = where + "store offer " + item->ItemId() + ": ";
            if (const auto* bundle = dynamic_cast<const BundleStoreItemData*>(item)) {
                const size_t rows = bundle->Resources().size() + bundle->Products().size();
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
                if (std::abs(sum - 100) > 0.01)
                    out.push_back(fmt::format("{}the crate's chances sum to {} %, not 100 %", what, sum));
            } else if (dynamic_cast<const VipStoreItemData*>(item)) {
                const bool noAds = StoreVipServicesUi::IsNoAdsOffer(*item);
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
        for (const auto& [p, name] : Engine::Assets::EnumNames<StoreProduct>::Values)
            if (icons[p] != 1)
                out.push_back(fmt::format("{}StoreManager productIcons: {} rows for {}; one per product", where,
                                          icons[p], name));
        for (const StoreMenu* menu : menus) CheckOffers(*store, *menu, where, out);
    }
    return out;
}

void RegisterStoreChecks(DataCheck::DataChecker& checker) {
    checker.AddRule(Rule, [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        if (const Engine::Core::Scene* scene = data.Scene("Game.json"))
            for (auto& v : CheckStoreScene(*scene, "Game.json")) report.Violation(Rule, std::move(v));
    });
}

}  // namespace Game::Store::UI
