/*
 * Drives a sprite-UI ad button from its component callbacks. Creation hooks the click, enabling
 * and disabling start and stop following the ad, and destruction undoes both. Refresh and the ad's
 * events end in ChooseState, which picks a state setter, and each setter hands Look a picture set,
 * an enabled flag and a text. Tokens are only valid for the ad and button they came from, so both
 * are released before or independently of a replacement.
 */
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Core::UI::Buttons {

void WatchAdButtonLegacy::OnCreated() {
    BaseComponent::OnCreated();
    if (!button) return;
    // Remembered apart from `button`, which Wire can replace later: the token must go back to the
    // button that issued it.
    subscribedButton = button;
    clickToken = button->Clicked().Subscribe([this] { onClicked.Raise(); });
}

void WatchAdButtonLegacy::OnEnabled() {
    if (autoUpdateMode) Subscribe();
}

void WatchAdButtonLegacy::OnDisabled() {
    Unsubscribe();
}

void WatchAdButtonLegacy::OnDestroyed() {
    // OnDisabled may have done this already; the subscribed flag then makes the second call do
    // nothing.
    Unsubscribe();
    if (subscribedButton) subscribedButton->Clicked().Unsubscribe(clickToken);
    subscribedButton = nullptr;
    BaseComponent::OnDestroyed();
}

void WatchAdButtonLegacy::Subscribe() {
    // Stops a second subscription when EnableAutoMode and OnEnabled both ask for one; the first
    // pair of tokens would be overwritten and could not be released.
    if (subscribed || !rewardAd) return;
    subscribed = true;
    successToken = rewardAd->AdSuccess().Subscribe([this] { ChooseState(); });
    loadedToken = rewardAd->AdLoaded().Subscribe([this] { ChooseState(); });
}

void WatchAdButtonLegacy::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    rewardAd->AdSuccess().Unsubscribe(successToken);
    rewardAd->AdLoaded().Unsubscribe(loadedToken);
}

void WatchAdButtonLegacy::EnableAutoMode(Abstraction::Ads::IRewardAd* ad, std::function<bool()> canWatchNextAd) {
    // Has to run before rewardAd changes, because the tokens belong to the old ad.
    Unsubscribe();
    rewardAd = ad;
    canWatchNextAdCallback = std::move(canWatchNextAd);
    adManager = Resolve<Abstraction::IAdManager>();
    autoUpdateMode = rewardAd && canWatchNextAdCallback && adManager;
    // An inactive button waits: OnEnabled subscribes it when it is next shown.
    if (autoUpdateMode && IsActiveAndEnabled()) Subscribe();
}

void WatchAdButtonLegacy::Refresh() {
    SetEnabled(isEnabled);
    ChooseState();
}

void WatchAdButtonLegacy::ChooseState() {
    // Without a test an ad can always be watched.
    if (canWatchNextAdCallback && !canWatchNextAdCallback()) return SetComeBackTomorrow();
    if (!rewardAd) {
        if (!warnedNoAd) Engine::Core::Log::Warning("Watch ad button without a reward ad: it shows the loading state");
        warnedNoAd = true;
        return SetLoadingAd();
    }
    if (!rewardAd->AdIsReady()) return SetLoadingAd();
    // Falls back to the ad's own manager when none was resolved; with neither, the normal watch
    // state is shown.
    const Abstraction::IAdManager* ads = adManager ? adManager : rewardAd->AdManager();
    SetWatchAd(ads && ads->SkipAds());
}

void WatchAdButtonLegacy::SetWatchAd(bool skipAds) {
    if (skipAds)
        SetVip();
    else
        SetDefault();
}

void WatchAdButtonLegacy::Look(const ButtonState& state, bool enabled, bool vip, std::string_view text) {
    // The enabled flag also picks the pictures. Loading passes watchAdState with false, so it gets
    // bgDisabled, iconDisabled and labelMaterialDisabled, while the default state gets the other
    // three from the same set.
    SetEnabled(enabled);
    if (button)
        if (auto* picture = button->Object().GetComponent<Engine::UI::SpriteUI::Image>())
            picture->SetSprite(state.GetBg(enabled));
    if (icon) icon->SetSprite(state.GetIcon(enabled));
    if (label) {
        label->SetMaterial(state.GetLabelMaterial(enabled));
        label->SetText(std::string(text));
    }
    if (sparkle) sparkle->SetActive(vip);
}

void WatchAdButtonLegacy::SetDefault() {
    Look(watchAdState, true, false, defaultTitle);
}

void WatchAdButtonLegacy::SetVip() {
    Look(vipState, true, true, VipText);
}

void WatchAdButtonLegacy::SetLoadingAd() {
    Look(watchAdState, false, false, LoadingText);
}

void WatchAdButtonLegacy::SetComeBackTomorrow() {
    Look(watchAdState, false, false, ComeBackTomorrowText);
}

void WatchAdButtonLegacy::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (button) button->SetInteractable(enabled);
}

void WatchAdButtonLegacy::SetNotification(bool active) {
    if (notificationIcon) notificationIcon->SetActive(active);
}

void WatchAdButtonLegacy::SetDefaultTitle(std::string title) {
    defaultTitle = std::move(title);
    // Replaces the text of whichever state is showing, until the next state writes its own.
    if (label) label->SetText(defaultTitle);
}

}  // namespace Game::Core::UI::Buttons
