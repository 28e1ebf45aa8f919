/*
 * Turns a crate's rewards into rows of icon and rich text. ForCrate passes the base reward and
 * each table row through the same helper, so both follow one wording.
 */
#include "Game/Store/UI/SupplyCrateResourceItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Game/Core/Data/ResourceData.h"
#include "Game/Store/SupplyCrateStoreItemData.h"

namespace Game::Store::UI {

namespace {

template <class Amount>
SupplyCrateResourceItem Row(const Abstraction::IResource* resource, Amount value) {
    if (!resource) return {};
    // The lower-case copy serves only the search; the text keeps the name's own spelling. "Wood
    // Fragment" with 5 reads "Wood Fragment x5", "Gems" with 100 reads "100 Gems".
    std::string lower = resource->Name();
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string text = lower.find("fragment") != std::string::npos
                           ? fmt::format("{} <color=#EF8C2A>x{}</color>", resource->Name(), value)
                           : fmt::format("<color=#EF8C2A>{}</color> {}", value, resource->Name());
    return {resource->Icon(), std::move(text)};
}

}  // namespace

std::vector<SupplyCrateResourceItem> SupplyCrateResourceItem::ForCrate(const SupplyCrateStoreItemData& crate) {
    std::vector<SupplyCrateResourceItem> rows;
    rows.reserve(crate.Rewards().size() + 1);
    // A reward without a resource still takes a row, an empty one, so row 0 is always the base
    // reward and table row i is at i + 1.
    rows.push_back(Row(crate.BaseReward(), crate.BaseRewardValue()));
    for (const auto& row : crate.Rewards()) rows.push_back(Row(row.Item(), row.Value()));
    return rows;
}

}  // namespace Game::Store::UI
