/*
 * Turns a bundle's contents into rows of finished text for the card and the dialog. Resource rows
 * are worded in place, while product rows take their two formats from TextOf and their picture
 * from IconOf. The rows keep copies of the text but only point to the sprites, so a later change
 * to the bundle does not reach rows already built.
 */
#include "Game/Store/UI/BundleResourceItem.h"

#include <fmt/format.h>

#include "Game/Abstraction/IResource.h"
#include "Game/Store/BundleStoreItemData.h"

namespace Game::Store::UI {

namespace {

constexpr const char* Highlight = "<color=#EF8C2A>";
constexpr const char* HighlightEnd = "</color>";

struct ProductText {
    const char* value;     // the amount's format on a card
    const char* sentence;  // the dialog's sentence, taking the highlighted value
};

// StudyTime multiplies lesson time by (1 - amount / 100), so its amount is a percentage like
// the boosts, not minutes.
ProductText TextOf(StoreProduct product) {
    // There is no default case: RemoveAds and any number outside the enum end at the pair of empty
    // strings below. ForBundle words RemoveAds itself and does not ask for it here.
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
            return {"{}%", "Decrease study time by {}"};
        case StoreProduct::RemoveAds:
            break;
    }
    return {"", ""};
}

Engine::Render::Sprite* IconOf(const std::vector<StoreProductIcon>& icons, StoreProduct product) {
    for (const auto& row : icons)
        if (row.Product() == product) return row.Icon();
    // A product with no picture row still gets its content row, with a null icon.
    return nullptr;
}

}  // namespace

std::vector<BundleResourceItem> BundleResourceItem::ForBundle(const BundleStoreItemData& bundle,
                                                              const Abstraction::IResource* goldResource,
                                                              Engine::Render::Sprite* goldPerMinuteIcon,
                                                              const std::vector<StoreProductIcon>& productIcons) {
    std::vector<BundleResourceItem> rows;
    rows.reserve(bundle.Resources().size() + bundle.Products().size());
    for (const auto& r : bundle.Resources()) {
        const Abstraction::IResource* resource = r.Resource();
        // The null test matters when goldResource is null too: without it an entry with no
        // resource would equal it and be shown as minutes of income.
        if (resource && resource == goldResource) {
            rows.emplace_back(goldPerMinuteIcon, fmt::format("{}Min", r.Amount()),
                              fmt::format("Add academy earnings for {}{}Min{}", Highlight, r.Amount(), HighlightEnd));
        } else {
            // An entry without a resource still makes a row, with no picture and an empty name
            // after the amount.
            rows.emplace_back(resource ? resource->Icon() : nullptr, std::to_string(r.Amount()),
                              fmt::format("Add {}{}{} {}", Highlight, r.Amount(), HighlightEnd,
                                          resource ? resource->Name() : std::string()));
        }
    }
    for (const auto& p : bundle.Products()) {
        Engine::Render::Sprite* icon = IconOf(productIcons, p.StoreProduct());
        if (p.StoreProduct() == StoreProduct::RemoveAds) {
            rows.emplace_back(icon, std::string(), "Enjoy ad-free mode");
            continue;
        }
        const ProductText text = TextOf(p.StoreProduct());
        // The format is picked at run time, so fmt cannot check it while compiling. A BoostEarning
        // amount of 20 gives "20%", which then goes, wrapped in the colour tags, into "Boost
        // academy earnings by {} ".
        std::string value = fmt::format(fmt::runtime(text.value), p.Amount());
        std::string description =
            fmt::format(fmt::runtime(text.sentence), std::string(Highlight) + value + HighlightEnd);
        // The value may be moved only here, after the description has been built from it.
        rows.emplace_back(icon, std::move(value), std::move(description));
    }
    return rows;
}

}  // namespace Game::Store::UI
