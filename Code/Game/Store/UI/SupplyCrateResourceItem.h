#pragma once
// One content row of a supply crate: the reward's picture and its sentence. The crate card
// builds the rows once per offer (the base reward first, then the table's rows) and hands them
// to the crate dialog.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/Sprite.h"

namespace Game::Store {
class SupplyCrateStoreItemData;
}

namespace Game::Store::UI {

class SupplyCrateResourceItem {
public:
    SupplyCrateResourceItem() = default;
    SupplyCrateResourceItem(Engine::Render::Sprite* icon, std::string description)
        : icon(icon), description(std::move(description)) {}

    // A fragment (any resource whose name holds "fragment", in any case) reads as a count of
    // pieces after its name; anything else reads as an amount before its name.
    static std::vector<SupplyCrateResourceItem> ForCrate(const SupplyCrateStoreItemData& crate);

    Engine::Render::Sprite* Icon() const { return icon; }
    const std::string& Description() const { return description; }

private:
    Engine::Render::Sprite* icon = nullptr;
    std::string description;
};

}  // namespace Game::Store::UI
