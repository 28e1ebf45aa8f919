/*
 * Shows the next class level and sells it. LoadData keeps the state and calls Refresh, which
 * fetches the offer and the level data, then redraws the row. The button waits either for points
 * or for the price; havePoints and targetResource record which, so that bank transactions are
 * matched against what the button shows. A purchase doesn't redraw the row itself; the state's
 * level event does. RegisterEvents needs a loaded state, so it comes after LoadData.
 */
#include "Game/Station/UI/ClassroomLevelUpgradeUI.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/UiEvent.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Game/Core/Utils/NumberFormat.h"
#include "Game/Station/State/ClassroomState.h"
#include "Game/Station/UI/SameResource.h"

namespace Game::Station::UI {

using Framework::Abstraction::UiSfxEnum;

ClassroomLevelUpgradeUI::ClassroomLevelUpgradeUI(Framework::Core::UI::Documents::MenuComponent* parent,
                                                 Engine::UI::Element* root)
    : UiElementBase(parent, root) {
    if (parent) bank = parent->Resolve<Abstraction::IBank>();
}

void ClassroomLevelUpgradeUI::FindUiReferences() {
    upgradeIcon = Required("upgrade_icon");
    upgradeTitle = Required<Engine::UI::TextElement>("upgrade_title");
    tuitionLabel = Required<Engine::UI::TextElement>("tuition_label");
    tuitionValue = Required<Engine::UI::TextElement>("tuition_value");
    successChanceLabel = Required<Engine::UI::TextElement>("success_label");
    successChanceValue = Required<Engine::UI::TextElement>("success_value");
    infoButton = Required("info_button");
    upgradeButton = std::make_unique<Core::UI::Buttons::UpgradeButton>(parent, Required("upgrade_button"));
    upgradeButton->Initialize();
    levelProgressBar = std::make_unique<ClassroomLevelProgressBar>(parent, Required("progress_bar"));
    levelProgressBar->Initialize();
}

void ClassroomLevelUpgradeUI::SetupButtons() {
    // Clicks on the enabled and the disabled look share one handler, which decides by the row's
    // own state whether to buy.
    clicks += upgradeButton->ButtonClicked().Connect([this] { OnClickUpgrade(); });
    clicks += upgradeButton->ButtonClickedDisabled().Connect([this] { OnClickUpgrade(); });
    infoButton->RegisterCallback(Engine::UI::EventType::Click, [this](Engine::UI::UiEvent&) {
        Engine::Core::Log::Info("Info button clicked");
        if (parent) parent->PlaySfx(UiSfxEnum::Click);
    });
}

void ClassroomLevelUpgradeUI::LoadData(State::ClassroomState* state) {
    data = state;
    Refresh();
}

bool ClassroomLevelUpgradeUI::Refresh() {
    if (!data) return false;
    reachedMaxLevel = false;
    // The fetch sets the max flag again and has to come first, because the icon, name, button and
    // bar below all use its result.
    FetchNextLevel();
    upgradeIcon->Style().SetBackgroundImage(nextLevel.classPropData.icon);
    upgradeTitle->SetText(nextLevel.upgradeName);
    ShowTuition();
    ShowSuccessChance();
    if (!reachedMaxLevel) UpdateButton();
    if (reachedMaxLevel)
        levelProgressBar->ReachedMax();
    else
        levelProgressBar->LoadData(nextLevel);
    return true;
}

// The price comes from the offer list; the level's icon, name and bar from the level table, which
// at the last level gives that level itself.
void ClassroomLevelUpgradeUI::FetchNextLevel() {
    const auto& table = data->FullData()->ClassUpgrade();
    reachedMaxLevel = !StationOffers::Next(*data, OfferKind::ClassLevel, 0, offer);
    // Cleared so that a lookup that fills nothing leaves a default level, not the previous one.
    nextLevel = {};
    // Below the last level this asks for the level after the current one: at level 24 it reads 25.
    table.TryGetLevelData(reachedMaxLevel ? data->Level() : data->Level() + 1, data->Name(), nextLevel);
    upgradeButton->ReachedMaxLevel(reachedMaxLevel);
}

void ClassroomLevelUpgradeUI::UpdateButton() {
    // Without a bank no balance can be compared, so only a zero requirement counts as met.
    havePoints = !bank ? offer.pointRequirement == 0 : StationOffers::HasPoints(*bank, offer);
    if (havePoints) {
        ShowPrice();
    } else {
        targetResource = offer.pointResource;
        upgradeButton->LoadData(targetResource);
        upgradeButton->SetValue(offer.pointRequirement, "N1");
        upgradeButton->ValidateBalance(bank ? bank->GetResource(targetResource) : 0);
    }
    // Comes after the balance check, since the style depends on the button being enabled.
    upgradeButton->ToggleClass(MajorLevelButtonStyle, nextLevel.isMajor && upgradeButton->IsEnabled());
}

void ClassroomLevelUpgradeUI::ShowPrice() {
    targetResource = offer.resource;
    upgradeButton->LoadData(targetResource);
    upgradeButton->SetValue(offer.price, "N1");
    upgradeButton->ValidateBalance(bank ? bank->GetResource(targetResource) : 0);
}

void ClassroomLevelUpgradeUI::ShowTuition() {
    tuitionValue->SetText(Core::Utils::NumberFormat::Format(data->RewardAmount(), "N0"));
}

void ClassroomLevelUpgradeUI::ShowSuccessChance() { successChanceValue->SetText(fmt::format("{}%", data->SuccessChance())); }

void ClassroomLevelUpgradeUI::OnClickUpgrade() {
    // A tap while the button still asks for points ends here, as does one at the last level, where
    // no offer was found.
    if (!data || !parent || !parent->IsActive() || !havePoints || reachedMaxLevel) return;
    StationOffers::Buy(offer);
    parent->PlaySfx(UiSfxEnum::Click);
}

void ClassroomLevelUpgradeUI::RegisterEvents() {
    // Connections already held make a second call do nothing, so none is doubled; to follow
    // another state, ClearEvents has to run first.
    if (!data || events.Size() != 0) return;
    events += data->LevelChanged().Connect([this](int32_t, bool isMajor) {
        if (parent) parent->PlaySfx(isMajor ? UiSfxEnum::MajorUpgrade : UiSfxEnum::Upgrade);
        Refresh();
    });
    events += data->RewardStat().ValueChanged().Connect([this](uint64_t) { ShowTuition(); });
    events += data->SuccessStat().ValueChanged().Connect([this](int32_t) { ShowSuccessChance(); });
    if (bank)
        events += bank->TransactionPerformed().Connect(
            [this](const Abstraction::BankTransaction& t, uint64_t balance) { OnTransaction(t, balance); });
}

void ClassroomLevelUpgradeUI::ClearEvents() { events.Clear(); }

void ClassroomLevelUpgradeUI::OnTransaction(const Abstraction::BankTransaction& transaction, uint64_t newBalance) {
    // Transactions in a resource other than the one shown can't change the button.
    if (reachedMaxLevel || !SameResource(transaction.Resource(), targetResource)) return;
    if (havePoints) {
        upgradeButton->ValidateBalance(newBalance);
        return;
    }
    // With a requirement of 50, a balance of 49 leaves the button as it is and 50 switches it to
    // the price, after which transactions in the purchase resource are the ones followed.
    if (newBalance < offer.pointRequirement) return;
    havePoints = true;
    ShowPrice();
}

}  // namespace Game::Station::UI
