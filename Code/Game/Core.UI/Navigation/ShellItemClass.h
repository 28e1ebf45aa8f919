#pragma once
// One class the shell's data may name for a tab or a side button: the full type name the scene
// writes, how to make it, what it needs from the game scene (the contracts it resolves when
// made and the workspace it opens) and the elements its layout must hold beyond the ones every
// button has. Each class states these as static members; Of<T>() reads them, so the registry
// and the checks of the data never repeat them.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine::UI {
class Element;
}

namespace Game::Core::UI::Navigation {

template <class Item, class Owner>
struct ShellItemClass {
    std::string_view name;
    std::vector<std::string_view> contracts;
    // Empty: the class opens none.
    std::string_view workspace;
    // The class works without its workspace (the button then has no action).
    bool workspaceOptional = false;
    std::vector<std::string_view> elements;
    // The layout the game ships for the class (below Data/UI); empty when it has none of its own.
    std::string_view layout;
    std::function<std::unique_ptr<Item>(Owner&, Engine::UI::Element*)> make;

    // The name after the last "::".
    std::string_view ShortName() const {
        const auto at = name.rfind("::");
        return at == std::string_view::npos ? name : name.substr(at + 2);
    }

    template <class T>
    static ShellItemClass Of() {
        ShellItemClass c;
        c.name = T::ClassName;
        c.contracts.assign(std::begin(T::Contracts), std::end(T::Contracts));
        c.workspace = T::Workspace;
        c.workspaceOptional = T::WorkspaceOptional;
        c.elements.assign(std::begin(T::Elements), std::end(T::Elements));
        if constexpr (requires { T::Layout; }) c.layout = T::Layout;
        c.make = [](Owner& owner, Engine::UI::Element* root) -> std::unique_ptr<Item> {
            return std::make_unique<T>(owner, root);
        };
        return c;
    }

    static const ShellItemClass* Find(const std::vector<ShellItemClass>& all, std::string_view className) {
        for (const auto& c : all)
            if (c.name == className) return &c;
        return nullptr;
    }
};

}  // namespace Game::Core::UI::Navigation
