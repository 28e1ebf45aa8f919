/*
 * Fills one summary card from a reward or takes the card off screen, depending on how many rewards
 * the crate held.
 */
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"

#include "Engine/Core/SceneObject.h"
#include "Game/Core/Utils/StringUtils.h"

namespace Game::Store::UI {

void StoreSupplyCrateRewardItemUi::Set(const Reward& reward) {
    // Undoes an earlier Hide, as the same cards serve crate after crate.
    Object().SetActive(true);
    Abstraction::IResource* resource = reward.Item();
    icon->SetSprite(resource ? resource->Icon() : nullptr);
    icon->Object().SetActive(resource != nullptr);
    valueLabel->SetText(resource ? Core::Utils::StringUtils::FormatCurrency(reward.Value(), "N2") : std::string());
}

void StoreSupplyCrateRewardItemUi::Hide() {
    Object().SetActive(false);
}

}  // namespace Game::Store::UI
