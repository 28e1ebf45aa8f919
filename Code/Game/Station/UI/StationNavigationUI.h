#pragma once
// The arrows and close area every station menu holds: "back_arrow" and "next_arrow" step to the
// previous or next unlocked station of the same list, "middle_area" closes the open menu; each
// plays the click sound.
//
// Layout elements: "back_arrow", "next_arrow", "middle_area".
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Game::Abstraction::Station {
class IStudentStationUiManager;
}

namespace Game::Station::UI {

class StationNavigationUI : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    // Resolves the station menus' service through the parent menu.
    StationNavigationUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root);

    void FindUiReferences() override;
    void SetupButtons() override;
    void RegisterEvents() override {}
    void ClearEvents() override {}

    Engine::UI::Element* PrevButton() const { return prevButton; }
    Engine::UI::Element* NextButton() const { return nextButton; }
    Engine::UI::Element* MiddleArea() const { return middleArea; }

private:
    void OnClick(Engine::UI::Element* element, void (*action)(Abstraction::Station::IStudentStationUiManager&));

    Abstraction::Station::IStudentStationUiManager* uiManager = nullptr;
    Engine::UI::Element* prevButton = nullptr;
    Engine::UI::Element* nextButton = nullptr;
    Engine::UI::Element* middleArea = nullptr;
};

}  // namespace Game::Station::UI
