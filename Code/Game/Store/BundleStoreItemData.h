/*
 * Holds the data of one store entry that grants several things at once, filled through Fields and
 * read through the getters.
 */
#pragma once
// A bundle: resources and permanent effects sold together.
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Store/ProductValue.h"
#include "Game/Store/ResourceValue.h"
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class BundleStoreItemData final : public StoreItemData {
public:
    template <class V>
    void Fields(V& v) {
        StoreItemData::Fields(v);
        v("bundleName", bundleName);
        v("description", description);
        v("icon", icon);
        v("resources", resources);
        v("products", products);
    }

    // ProductFulfillment switches on this value and then casts to this class; if the two
    // disagreed, nothing would be delivered.
    StoreCategory Category() const override { return StoreCategory::Bundle; }
    const std::string& Name() const { return bundleName; }
    const std::string& Description() const { return description; }
    Engine::Render::Sprite* Icon() const { return icon; }
    const std::vector<ResourceValue>& Resources() const { return resources; }
    // What an amount means depends on its product: 50 is a percentage for BoostEarning but is
    // added as it stands for StudySuccessRate.
    const std::vector<ProductValue>& Products() const { return products; }

private:
    std::string bundleName;
    std::string description;
    Engine::Render::Sprite* icon = nullptr;
    std::vector<ResourceValue> resources;
    std::vector<ProductValue> products;
};

}  // namespace Game::Store
