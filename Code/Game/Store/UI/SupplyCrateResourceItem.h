#pragma once
// One reward a supply crate may hold, as the crate card and the crate dialog list it: the
// resource's icon and a sentence with the amount.
#include <string>
#include <utility>

namespace Engine::Render {
class Sprite;
}

namespace Game::Store::UI {

class SupplyCrateResourceItem {
public:
    SupplyCrateResourceItem() = default;
    SupplyCrateResourceItem(Engine::Render::Sprite* icon, std::string description)
        : icon(icon), description(std::move(description)) {}

    Engine::Render::Sprite* Icon() const { return icon; }
    const std::string& Description() const { return description; }

private:
    Engine::Render::Sprite* icon = nullptr;
    std::string description;
};

}  // namespace Game::Store::UI
