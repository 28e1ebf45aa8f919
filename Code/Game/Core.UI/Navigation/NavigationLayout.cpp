/*
 * Keeps the element names that the navigation layouts must hold, and the handling of a layout that
 * is absent or incomplete. The data checks read the lists and MissingMessage to report problems as
 * text, while Load and Fail throw a FatalError. Fail takes its words from MissingMessage too, so
 * both routes describe a missing element alike.
 */
#include "Game/Core.UI/Navigation/NavigationLayout.h"

#include "Engine/Core/FatalError.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"

namespace Game::Core::UI::Navigation {

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference; the lists below work the same way.
const std::vector<std::string_view>& NavigationLayout::BarElements() {
    static const std::vector<std::string_view> names{NavBar};
    return names;
}

// The same three elements that BottomNavigationButton::FindUiReferences requires; a change there
// has to be made here too, or the checks and the tab disagree.
const std::vector<std::string_view>& NavigationLayout::TabElements() {
    static const std::vector<std::string_view> names{NavigationButton, Icon, NotificationIcon};
    return names;
}

const std::vector<std::string_view>& NavigationLayout::SideMenuElements() {
    static const std::vector<std::string_view> names{LeftSide, LeftSideTop, RightSide, RightSideTop};
    return names;
}

// Only what side buttons have in common; the checks add each class's own elements to it.
const std::vector<std::string_view>& NavigationLayout::SideButtonElements() {
    static const std::vector<std::string_view> names{ButtonRoot, NotificationIcon};
    return names;
}

// The file is given below UI/, which is put in front here. The notification icon has a wording of
// its own.
std::string NavigationLayout::MissingMessage(const std::string& file, std::string_view element) {
    if (element == NotificationIcon)
        return "UI/" + file + ": " + std::string(element) + ": Could not find notification icon";
    return "UI/" + file + ": the layout has no element \"" + std::string(element) + "\" of the kind the screen needs";
}

std::shared_ptr<const Engine::UI::LayoutAsset> NavigationLayout::Load(Engine::UI::Document& document,
                                                                      const std::string& path, const std::string& owner,
                                                                      const std::string& field) {
    // Caught before loading, so the message can name the owner and the field that was left empty.
    if (path.empty()) throw Engine::Core::FatalError(owner + ": " + field + ": no layout given");
    try {
        return document.Context().LoadLayout(path);
    } catch (const Engine::UI::UiLoadError& e) {
        throw Engine::Core::FatalError(std::string(e.what()) + " (" + owner + " " + field + ")");
    }
}

// Always throws, so code after a call to it is not reached.
void NavigationLayout::Fail(const std::string& file, std::string_view element) {
    throw Engine::Core::FatalError(MissingMessage(file, element));
}

}  // namespace Game::Core::UI::Navigation
