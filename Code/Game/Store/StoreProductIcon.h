/*
 * Pairs one product effect with a sprite that it points to but does not own.
 */
#pragma once
// The picture the store screens show for a product effect.
#include "Engine/Assets/Fields.h"
#include "Engine/Render/Sprite.h"
#include "Game/Store/StoreProduct.h"

namespace Game::Store {

class StoreProductIcon {
public:
    StoreProductIcon() = default;
    StoreProductIcon(StoreProduct product, Engine::Render::Sprite* icon) : product(product), icon(icon) {}

    template <class V>
    void Fields(V& v) {
        // Required, because the field's default is itself a real product: a row without the entry
        // would otherwise pass as the RemoveAds picture.
        v.Required("product", product);
        v("icon", icon);
    }

    StoreProduct Product() const { return product; }
    Engine::Render::Sprite* Icon() const { return icon; }

private:
    StoreProduct product = StoreProduct::RemoveAds;
    Engine::Render::Sprite* icon = nullptr;
};

}  // namespace Game::Store
