/*
 * Holds the authored data of one VIP offer, filled through Fields and read through plain getters.
 * StoreVipServicesUi finds such offers by their category and StoreVipServiceItemUi draws them.
 */
#pragma once
// A VIP offer: permanent effects with the pictures of its card.
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Store/ProductValue.h"
#include "Game/Store/StoreItemData.h"

namespace Game::Store {

class VipStoreItemData final : public StoreItemData {
public:
    // The base class's fields are visited first, then these. Each string is the key under which
    // the visitor sees the member, so renaming one also changes the data's format.
    template <class V>
    void Fields(V& v) {
        StoreItemData::Fields(v);
        v("title", title);
        v("description", description);
        v("products", products);
        v("characterIcon", characterIcon);
        v("topBackground", topBackground);
        v("bottomBackground", bottomBackground);
    }

    StoreCategory Category() const override { return StoreCategory::VIP; }
    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    const std::vector<ProductValue>& Products() const { return products; }
    Engine::Render::Sprite* CharacterIcon() const { return characterIcon; }
    Engine::Render::Sprite* TopBackground() const { return topBackground; }
    Engine::Render::Sprite* BottomBackground() const { return bottomBackground; }

private:
    std::string title;
    std::string description;
    // The order matters: the card describes the first product only, while RemoveAds anywhere in
    // the list makes this the ad-free offer.
    std::vector<ProductValue> products;
    // The pictures are not owned here and stay null until a visitor sets them.
    Engine::Render::Sprite* characterIcon = nullptr;
    Engine::Render::Sprite* topBackground = nullptr;
    Engine::Render::Sprite* bottomBackground = nullptr;
};

}  // namespace Game::Store
