#pragma once
// The gold frenzy's button: while a frenzy runs, its doubled look with the time left; otherwise a badge while one can
// be started. A tap opens the gold-frenzy menu.
#include <array>
#include <string_view>

#include "Game/Abstraction/IGoldFrenzy.h"
#include "Game/Core.UI/Navigation/SideMenuButtonBase.h"

namespace Game::Core::UI::Navigation::SideNavigationButtons {

class GoldFrenzySideMenuButton final : public SideMenuButtonBase {
public:
    static constexpr std::string_view ClassName =
        "Game::Core::UI::Navigation::SideNavigationButtons::GoldFrenzySideMenuButton";
    static constexpr std::array<std::string_view, 1> Contracts{Abstraction::IGoldFrenzy::TypeName};
    static constexpr std::string_view Workspace{"GoldFrenzyMenu"};
    static constexpr bool WorkspaceOptional = false;
    static constexpr std::array<std::string_view, 1> Elements{"duration_label"};
    // The shipped layout, checked with the data.
    static constexpr std::string_view Layout = "Navigation/SideButtons/GoldFrenzyButton.xml";

    GoldFrenzySideMenuButton(SideMenu& menu, Engine::UI::Element* root);
    void FindUiReferences() override;
    void RegisterEvents() override;
    void ButtonClickInternal() override;
    void Refresh() override;
    static constexpr std::string_view StartedClass = "bg__2x";

private:
    void StartedLook();
    void EndedLook();
    void UpdateDuration();

    Abstraction::IGoldFrenzy& goldFrenzy;
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
    Engine::UI::TextElement* durationLabel = nullptr;
};

}  // namespace Game::Core::UI::Navigation::SideNavigationButtons
