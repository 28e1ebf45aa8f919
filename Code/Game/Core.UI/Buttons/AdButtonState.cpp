/*
 * Picks an ad button's state through early returns, so the first condition that holds wins.
 */
#include "Game/Core.UI/Buttons/AdButtonState.h"

#include "Engine/Core/Log.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Core::UI::Buttons {

AdButtonState ChooseAdButtonState(const std::function<bool()>& canWatchNextAd, const Abstraction::Ads::IRewardAd* ad,
                                  const Abstraction::IAdManager* adManager, bool& warnedNoAd) {
    // Asked before the ad is looked at, so a used-up day shows even without an ad and logs no
    // warning.
    if (canWatchNextAd && !canWatchNextAd()) return AdButtonState::ComeBackTomorrow;
    if (!ad) {
        if (!warnedNoAd) Engine::Core::Log::Warning("Watch ad button without a reward ad: it shows the loading state");
        warnedNoAd = true;
        return AdButtonState::Loading;
    }
    if (!ad->AdIsReady()) return AdButtonState::Loading;
    const Abstraction::IAdManager* ads = adManager ? adManager : ad->AdManager();
    // With no ad service from either source, a ready ad gives the default state.
    return ads && ads->SkipAds() ? AdButtonState::AdFree : AdButtonState::Default;
}

}  // namespace Game::Core::UI::Buttons
