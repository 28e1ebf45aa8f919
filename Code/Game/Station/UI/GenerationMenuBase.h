#pragma once
// What the two generation rooms' menus share: the track panel on "level_upgrade", the
// navigation on "navigation" and the room's name in "title_label". The navigation arrows show
// once more than one side room is unlocked: the side rooms are counted at each load until then,
// and from then on the arrows stay shown without counting again (a side room is never locked
// again). S is the station state, D its data.
//
// Layout elements: "root", "level_upgrade", "navigation", "title_label".
#include <memory>

#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Station/IStudentStation.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Abstraction/Station/IStudentStationState.h"
#include "Game/Station/UI/GenerationStationUpgradeUI.h"
#include "Game/Station/UI/StationNavigationUI.h"
#include "Game/Station/UI/StationUiBase.h"

namespace Game::Station::UI {

template <class S, class D>
class GenerationMenuBase : public StationUiBase<S> {
public:
    GenerationStationUpgradeUI<D>* GenerationUpgradeUI() const { return generationUpgradeUI.get(); }
    StationNavigationUI* NavigationUI() const { return navigationUI.get(); }
    Engine::UI::TextElement* Title() const { return title; }
    int UnlockedSideRooms() const { return unlockedSideRooms; }

protected:
    void OnCreated() override {
        StationUiBase<S>::OnCreated();
        stationManager = this->template Resolve<Abstraction::Station::IStudentStationManager>();
    }
    // The base's lookup, then the panel, the navigation and the title, each initialised.
    void SetScreenElements() override {
        StationUiBase<S>::SetScreenElements();
        generationUpgradeUI = std::make_unique<GenerationStationUpgradeUI<D>>(this, this->Required("level_upgrade"));
        navigationUI = std::make_unique<StationNavigationUI>(this, this->Required("navigation"));
        title = this->template Required<Engine::UI::TextElement>("title_label");
        generationUpgradeUI->Initialize();
        navigationUI->Initialize();
    }
    void RegisterButtonCallbacks() override { StationUiBase<S>::RegisterButtonCallbacks(); }
    void InitializeExtra() override {}

    // The room's name, then the side-room check; the last step of each menu's load.
    void ShowTitleAndArrows(S& state) {
        title->SetText(state.Name());
        if (unlockedSideRooms > 1) return;
        int count = 0;
        if (stationManager)
            for (auto* station : stationManager->SideStations())
                if (station && station->State() && station->State()->IsUnlocked()) ++count;
        unlockedSideRooms = count;
        Framework::Core::UI::Documents::UiExtensions::SetVisible(navigationUI->PrevButton(), count > 1);
        Framework::Core::UI::Documents::UiExtensions::SetVisible(navigationUI->NextButton(), count > 1);
    }

    std::unique_ptr<GenerationStationUpgradeUI<D>> generationUpgradeUI;

private:
    std::unique_ptr<StationNavigationUI> navigationUI;
    Engine::UI::TextElement* title = nullptr;
    Abstraction::Station::IStudentStationManager* stationManager = nullptr;
    int unlockedSideRooms = 0;
};

}  // namespace Game::Station::UI
