#pragma once
// The state an ad button shows, chosen in this order: come back tomorrow (the can-watch test says
// no more today; without a test an ad can always be watched), loading (the ad is not ready, or
// there is no ad: then one warning per button), ad-free (the ad service skips ads), the default.
// Shared by the document and the sprite-UI ad buttons.
#include <functional>

namespace Game::Abstraction {
class IAdManager;
}
namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Core::UI::Buttons {

enum class AdButtonState { ComeBackTomorrow, Loading, AdFree, Default };

// warnedNoAd: the button's own flag, so the missing ad is reported once. adManager may be null:
// the ad's own service is asked then.
AdButtonState ChooseAdButtonState(const std::function<bool()>& canWatchNextAd, const Abstraction::Ads::IRewardAd* ad,
                                  const Abstraction::IAdManager* adManager, bool& warnedNoAd);

// Puts a button (either kind) in the state.
template <class Button>
void ShowAdButtonState(Button& button, AdButtonState state) {
    switch (state) {
        case AdButtonState::ComeBackTomorrow:
            return button.SetComeBackTomorrow();
        case AdButtonState::Loading:
            return button.SetLoadingAd();
        case AdButtonState::AdFree:
            return button.SetVip();
        case AdButtonState::Default:
            return button.SetDefault();
    }
}

}  // namespace Game::Core::UI::Buttons
