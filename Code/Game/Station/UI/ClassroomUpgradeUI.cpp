#include "Game/Station/UI/ClassroomUpgradeUI.h"

namespace Game::Station::UI {

void ClassroomUpgradeUI::FindUiReferences() {
    levelUpgradeUI = std::make_unique<ClassroomLevelUpgradeUI>(parent, Required("level_upgrade"));
    levelUpgradeUI->Initialize();
    passiveUpgradeUI = std::make_unique<ClassroomPassiveUpgradeUI>(parent, Required("passive_upgrade"));
    passiveUpgradeUI->Initialize();
}

void ClassroomUpgradeUI::LoadData(State::ClassroomState* state) {
    data = state;
    levelUpgradeUI->LoadData(state);
    passiveUpgradeUI->LoadData(state);
}

bool ClassroomUpgradeUI::Refresh() {
    levelUpgradeUI->Refresh();
    passiveUpgradeUI->Refresh();
    return data != nullptr;
}

void ClassroomUpgradeUI::RegisterEvents() {
    levelUpgradeUI->RegisterEvents();
    passiveUpgradeUI->RegisterEvents();
}

void ClassroomUpgradeUI::ClearEvents() {
    levelUpgradeUI->ClearEvents();
    passiveUpgradeUI->ClearEvents();
}

}  // namespace Game::Station::UI
