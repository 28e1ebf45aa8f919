/*
 * Connects three layout elements to the station menus' service: a click plays a sound through the
 * parent menu and then calls the service. FindUiReferences must run before SetupButtons, which
 * registers callbacks on the elements found.
 */
#include "Game/Station/UI/StationNavigationUI.h"

#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/Station/IStudentStationUiManager.h"

namespace Game::Station::UI {

using Abstraction::Station::IStudentStationUiManager;

StationNavigationUI::StationNavigationUI(Framework::Core::UI::Documents::MenuComponent* parent,
                                         Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    if (parent) uiManager = parent->Resolve<IStudentStationUiManager>();
}

void StationNavigationUI::FindUiReferences() {
    prevButton = Required("back_arrow");
    nextButton = Required("next_arrow");
    middleArea = Required("middle_area");
}

void StationNavigationUI::SetupButtons() {
    OnClick(prevButton, [](IStudentStationUiManager& m) { m.MoveNext(false); });
    OnClick(nextButton, [](IStudentStationUiManager& m) { m.MoveNext(true); });
    OnClick(middleArea, [](IStudentStationUiManager& m) { m.CloseActiveUI(); });
}

// The action is a plain function pointer, so the lambdas passed in cannot capture anything and
// receive the service as an argument. The callback holds this object, which must therefore outlive
// the element's clicks.
void StationNavigationUI::OnClick(Engine::UI::Element* element, void (*action)(IStudentStationUiManager&)) {
    element->RegisterCallback(Engine::UI::EventType::Click, [this, action](Engine::UI::UiEvent&) {
        if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
        if (uiManager) action(*uiManager);
    });
}

}  // namespace Game::Station::UI
