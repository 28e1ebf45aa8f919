/*
 * Shows which passive upgrades a classroom has reached and whether its booster can still be
 * bought. LoadData stores the classroom and fills the icons, Refresh derives the enabled marks
 * from its state, and the connected events change single marks as upgrades and the booster unlock.
 * FindUiReferences has to run first, because the other steps use the elements unchecked.
 */
#include "Game/Station/UI/ClassroomPassiveUpgradeUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/Feedback/IClassBuffFeedbackManager.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/UI/UnlockBoosterDialog.h"

namespace Game::Station::UI {

ClassroomPassiveUpgradeUI::ClassroomPassiveUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent,
                                                     Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    if (!parent) return;
    // Both lookups happen once here; every later use tests its pointer, so a menu lacking either
    // one still shows its upgrades.
    classBuffFeedbackManager = parent->Resolve<Abstraction::Feedback::IClassBuffFeedbackManager>();
    Framework::Abstraction::IWorkSpace* workspace = nullptr;
    if (parent->TryGetWorkspace(std::string(UnlockBoosterDialog::TypeName), workspace))
        unlockBoosterUI = dynamic_cast<UnlockBoosterDialog*>(workspace);
    if (!unlockBoosterUI) Engine::Core::Log::Error("Unlock booster ui is missing!");
}

void ClassroomPassiveUpgradeUI::FindUiReferences() {
    boosterElement = Required("booster_upgrade");
    boosterIcon = Required("upgrade_icon", boosterElement);
    for (size_t i = 0; i < ItemCount; ++i) {
        upgradeElements[i] = std::make_unique<PassiveUpgradeUiItem>(parent, Required("upgrade_" + std::to_string(i + 1)));
        upgradeElements[i]->Initialize();
    }
}

void ClassroomPassiveUpgradeUI::SetupButtons() {
    boosterElement->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
        if (!parent || !parent->IsActive()) return;
        OpenBoosterDialog();
        parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
}

void ClassroomPassiveUpgradeUI::OpenBoosterDialog() {
    if (unlockBoosterUI && data) unlockBoosterUI->ShowScreen(*data, std::string(ClickSource));
}

void ClassroomPassiveUpgradeUI::LoadData(State::ClassroomState* state) {
    data = state;
    // Forgets the item of the previous classroom, so a reveal completing late cannot enable it
    // here.
    currentUpgradeElement = nullptr;
    if (!data) return;
    const auto* booster = data->FullData()->StationBooster();
    boosterIcon->Style().SetBackgroundImage(booster ? booster->Icon() : nullptr);
    const auto& passives = data->FullData()->ClassUpgrade().PassiveUpgrades();
    // Bounded by both counts: with two passives only items 0 and 1 get an icon, and a fifth
    // passive is skipped.
    for (size_t i = 0; i < std::min(ItemCount, passives.size()); ++i) upgradeElements[i]->SetIcon(passives[i].icon);
    Refresh();
}

bool ClassroomPassiveUpgradeUI::Refresh() {
    if (!data) return false;
    // The index is that of the last upgrade reached: 1 enables items 0 and 1, and a negative index
    // enables none. The cast keeps the comparison signed.
    for (size_t i = 0; i < ItemCount; ++i) upgradeElements[i]->SetEnabled(data->PassiveUpgradeIndex() >= static_cast<int32_t>(i));
    boosterElement->SetEnabled(!data->IsBoosterUnlocked());
    return true;
}

void ClassroomPassiveUpgradeUI::RegisterEvents() {
    // Registering twice is a no-op, so moving to another classroom needs ClearEvents first, or the
    // old connections stay.
    if (!data || events.Size() != 0) return;
    events += data->PassiveUpgradeUnlocked().Connect([this](int32_t index, const Progression::ClassPassiveUpgrade& upgrade) {
        // A negative index is raised to 0 before the unsigned cast; an index of 4 or more gives
        // null and plays no reveal.
        currentUpgradeElement = Item(static_cast<size_t>(std::max(index, 0)));
        if (classBuffFeedbackManager && currentUpgradeElement)
            classBuffFeedbackManager->Show(currentUpgradeElement->EffectPosition(), upgrade.name, upgrade.icon);
    });
    if (classBuffFeedbackManager)
        events += classBuffFeedbackManager->OnComplete().Connect([this] {
            if (currentUpgradeElement) currentUpgradeElement->SetEnabled(true);
        });
    events += data->BoosterUnlocked().Connect([this] { boosterElement->SetEnabled(false); });
}

void ClassroomPassiveUpgradeUI::ClearEvents() { events.Clear(); }

}  // namespace Game::Station::UI
