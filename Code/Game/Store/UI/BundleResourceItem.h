#pragma once
// One content row of a bundle: the picture, the short amount a card shows and the sentence the
// bundle dialog shows. The bundle card and the missions card build the rows once per offer and
// hand them to the dialog, so all three show the same rows.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Store/StoreProductIcon.h"

namespace Game::Abstraction {
class IResource;
}

namespace Game::Store {
class BundleStoreItemData;
}

namespace Game::Store::UI {

class BundleResourceItem {
public:
    BundleResourceItem() = default;
    BundleResourceItem(Engine::Render::Sprite* icon, std::string value, std::string description)
        : icon(icon), value(std::move(value)), description(std::move(description)) {}

    // The bundle's resources in order, then its products in order. goldResource is the resource
    // whose amount counts minutes of income (its row shows goldPerMinuteIcon); a product's
    // picture is the first row of productIcons for it.
    static std::vector<BundleResourceItem> ForBundle(const BundleStoreItemData& bundle,
                                                     const Abstraction::IResource* goldResource,
                                                     Engine::Render::Sprite* goldPerMinuteIcon,
                                                     const std::vector<StoreProductIcon>& productIcons);

    Engine::Render::Sprite* Icon() const { return icon; }
    const std::string& Value() const { return value; }
    const std::string& Description() const { return description; }

private:
    Engine::Render::Sprite* icon = nullptr;
    std::string value;
    std::string description;
};

}  // namespace Game::Store::UI
