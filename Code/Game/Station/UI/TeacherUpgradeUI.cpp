/*
 * Drives the teacher tab from one classroom state. LoadData takes the teacher from it, hands the
 * teacher to the attribute slots and refreshes; Refresh stores the next teacher offer, from which
 * the price and fragment bar are drawn. Taps and a finished resource conversion both end in
 * TryUpgrade, while bank and level-up events lead back to Refresh. RegisterEvents needs a loaded
 * teacher.
 */
#include "Game/Station/UI/TeacherUpgradeUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Abstraction/IResourceConvertor.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/UI/SameResource.h"

namespace Game::Station::UI {

TeacherUpgradeUI::TeacherUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent, Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    // Without a parent both services stay null; later code tests them before use.
    if (!parent) return;
    bank = parent->Resolve<Abstraction::IBank>();
    resourceConvertor = parent->Resolve<Abstraction::IResourceConvertor>();
}

void TeacherUpgradeUI::FindUiReferences() {
    levelLabel = Required<Engine::UI::TextElement>("level_text");
    nameLabel = Required<Engine::UI::TextElement>("teacher_name_text");
    fragmentsProgressBar = Required<Engine::UI::ProgressBar>("fragments_progress_bar");
    upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(parent, Required("upgrade_teacher_button"));
    upgradeButton->Initialize();
    portrait = Required("portrait");
    fragmentIcon = Required("fragment_icon");
    for (size_t i = 0; i < AttributeCount; ++i) {
        // Element names count from one, slot indexes from zero: "attribute_1" gets index 0.
        attributes[i] = std::make_unique<TeacherAttributeUi>(parent, Required("attribute_" + std::to_string(i + 1)),
                                                             static_cast<int32_t>(i));
        attributes[i]->Initialize();
    }
}

// Whether or not the menu is active: the teacher's placeholder opens the tab from the world.
void TeacherUpgradeUI::SetupButtons() {
    // Kept in clicks rather than events, so ClearEvents leaves the button working.
    clicks += upgradeButton->ButtonClicked().Connect([this] { TryUpgrade(); });
    clicks += upgradeButton->ButtonClickedDisabled().Connect([this] { TryUpgrade(); });
}

void TeacherUpgradeUI::TryUpgrade() {
    if (!data) return;
    StationOffer next;
    // Asks for the offer anew instead of using the stored one, so a retry after a conversion buys
    // at the terms valid then.
    if (StationOffers::Next(*data, OfferKind::Teacher, 0, next)) StationOffers::Buy(next);
}

void TeacherUpgradeUI::LoadData(State::ClassroomState* state) {
    data = state;
    // A mark left from the previous classroom would otherwise make a conversion's end buy a level
    // for this one.
    retryPending = false;
    teacher = state ? state->Teacher() : nullptr;
    for (auto& a : attributes) a->LoadData(teacher);
    const auto* tpl = teacher ? teacher->Template() : nullptr;
    upgradeButton->LoadData(tpl ? tpl->CostResource() : nullptr);
    auto* fragments = tpl ? tpl->FragmentResource() : nullptr;
    fragmentIcon->Style().SetBackgroundImage(fragments ? fragments->Icon() : nullptr);
    Refresh();
}

bool TeacherUpgradeUI::Refresh() {
    if (!teacher || !teacher->Template()) return false;
    const auto& tpl = *teacher->Template();
    levelLabel->SetText(fmt::format(fmt::runtime(LevelFormat), teacher->CurrentLevel()));
    nameLabel->SetText(tpl.Name());
    portrait->Style().SetBackgroundImage(tpl.BodyIcon());
    upgradeButton->ReachedMaxLevel(teacher->IsMaxLevel());
    // The level, name and portrait are already updated, so this still counts as a refresh. Below
    // this point offer holds a valid next level.
    if (teacher->IsMaxLevel() || !StationOffers::Next(*data, OfferKind::Teacher, 0, offer)) return true;
    UpdateFragments(bank ? bank->GetResource(offer.secondResource) : 0);
    upgradeButton->SetValue(offer.price, "N1");
    upgradeButton->SetLabelText(data->IsTeacherUnlocked() ? "Upgrade" : "Unlock");
    upgradeButton->SetEnabled(true);
    return true;
}

void TeacherUpgradeUI::UpdateFragments(uint64_t balance) {
    fragmentsProgressBar->SetHighValue(static_cast<float>(offer.secondPrice));
    fragmentsProgressBar->SetTitle(fmt::format(fmt::runtime(FragmentsFormat), balance, offer.secondPrice));
    // The bar is capped while the title is not: 30 fragments against a price of 20 read "30/20" on
    // a full bar.
    fragmentsProgressBar->SetValue(static_cast<float>(std::min(balance, offer.secondPrice)));
}

void TeacherUpgradeUI::RegisterEvents() {
    // A second call would connect every handler twice, so it stops while any connection is held.
    if (!teacher || events.Size() != 0) return;
    const auto* tpl = teacher->Template();
    if (bank && tpl)
        events += bank->TransactionPerformed().Connect([this, tpl](const Abstraction::BankTransaction& t, uint64_t) {
            if (SameResource(t.Resource(), tpl->CostResource()) || SameResource(t.Resource(), tpl->FragmentResource()))
                Refresh();
        });
    events += teacher->LevelUp().Connect([this](int32_t level) {
        // Level 1 is reached by hiring, so the unlock sound plays then and not on later upgrades.
        if (level == 1 && parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::TeacherUnlock);
        Refresh();
    });
    if (resourceConvertor) {
        events += resourceConvertor->ConversionStarted().Connect([this](const std::string& reason) {
            if (data && reason == Core::Utils::StringUtils::GetUpgradeTeacherString(data->Name())) retryPending = true;
        });
        events += resourceConvertor->ConversionEnded().Connect([this](bool success) {
            // The mark is copied and cleared before TryUpgrade, because a purchase that starts
            // another conversion may set it again, and clearing afterwards would lose that.
            const bool retry = retryPending && success;
            retryPending = false;
            if (retry) TryUpgrade();
        });
    }
    for (auto& a : attributes) a->RegisterEvents();
}

void TeacherUpgradeUI::ClearEvents() {
    events.Clear();
    retryPending = false;
    for (auto& a : attributes) a->ClearEvents();
}

}  // namespace Game::Station::UI
