#pragma once
// What the shell's layouts must hold. The bottom bar, its tab button, the side menu and every
// side button are built from layout files; an element a screen looks up by name and does not
// find would leave a button that cannot react or a crash later, so a missing one stops the game
// at once with one message naming the layout file and the element.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/UI/Element.h"
#include "Game/Core.UI/ShellLayout.h"

namespace Engine::UI {
class Document;
class LayoutAsset;
}  // namespace Engine::UI

namespace Game::Core::UI::Navigation {

class NavigationLayout {
public:
    // The bottom bar's container of tabs and separators.
    static constexpr std::string_view NavBar = "nav_bar";
    // The tab button's elements.
    static constexpr std::string_view NavigationButton = "navigation_button";
    static constexpr std::string_view Icon = "icon";
    static constexpr std::string_view NotificationIcon = "notification_icon";
    // The side menu's four containers.
    static constexpr std::string_view LeftSide = "left_side";
    static constexpr std::string_view LeftSideTop = "left_side_top";
    static constexpr std::string_view RightSide = "right_side";
    static constexpr std::string_view RightSideTop = "right_side_top";
    // The clickable area of a side button.
    static constexpr std::string_view ButtonRoot = "root";

    static const std::vector<std::string_view>& BarElements();
    static const std::vector<std::string_view>& TabElements();
    static const std::vector<std::string_view>& SideMenuElements();
    // A side button's own elements; its class adds more.
    static const std::vector<std::string_view>& SideButtonElements();

    // The message of a missing element, as the data check writes it: the notification icon
    // keeps the words players' bug reports have quoted for it.
    static std::string MissingMessage(const std::string& file, std::string_view element);

    // The element of that name (the root itself included), or the shell's fatal error naming
    // the file and the element (for the notification icon, MissingMessage's).
    template <class T = Engine::UI::Element>
    static T* Require(Engine::UI::Element* root, std::string_view element, const std::string& file) {
        if (element == NotificationIcon && !(root && root->Q<T>(element))) Fail(file, element);
        return &RequireElement<T>(root, element, file);
    }
    // The layout at `path` below Data/UI for the field of an owner; an empty path or a layout
    // that cannot be read is a fatal error naming both.
    static std::shared_ptr<const Engine::UI::LayoutAsset> Load(Engine::UI::Document& document, const std::string& path,
                                                               const std::string& owner, const std::string& field);
    [[noreturn]] static void Fail(const std::string& file, std::string_view element);
};

}  // namespace Game::Core::UI::Navigation
