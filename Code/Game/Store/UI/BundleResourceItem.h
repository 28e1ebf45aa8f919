#pragma once
// One content row of a bundle, as the bundle card and the bundle dialog show it: an icon, the
// short amount on the card ("100Min", "50", "10%"; empty for the ad-free effect) and the sentence
// of the dialog.
#include <string>
#include <utility>

namespace Engine::Render {
class Sprite;
}

namespace Game::Store::UI {

class BundleResourceItem {
public:
    BundleResourceItem() = default;
    BundleResourceItem(Engine::Render::Sprite* icon, std::string value, std::string description)
        : icon(icon), value(std::move(value)), description(std::move(description)) {}

    Engine::Render::Sprite* Icon() const { return icon; }
    const std::string& Value() const { return value; }
    const std::string& Description() const { return description; }

private:
    Engine::Render::Sprite* icon = nullptr;
    std::string value;
    std::string description;
};

}  // namespace Game::Store::UI
