/*
 * Adds what a resource offer sells, together with its icon, to the common offer data, and reports
 * the Resources category under which the store files it.
 */
#pragma once
// An amount of one resource (gold amounts count minutes of the academy's income).
#include <cstdint>

#include "Engine/Render/Sprite.h"
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class ResourceStoreItemData final : public StoreItemData {
public:
    template <class V>
    void Fields(V& v) {
        // This Fields hides the base one, so without this call the id, price and limits would not
        // be visited.
        StoreItemData::Fields(v);
        v.Required("resourceData", resourceData);
        v.Required("amount", amount);
        v("icon", icon);
    }

    StoreCategory Category() const override { return StoreCategory::Resources; }
    Core::Data::ResourceData* Resource() const { return resourceData; }
    uint64_t Amount() const { return amount; }
    Engine::Render::Sprite* Icon() const { return icon; }

private:
    Core::Data::ResourceData* resourceData = nullptr;
    // Unsigned and required in the data; the 0 here is only the value before loading.
    uint64_t amount = 0;
    Engine::Render::Sprite* icon = nullptr;
};

}  // namespace Game::Store
