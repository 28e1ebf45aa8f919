/*
 * Turns the state of a rewarded ad into the look and enabled flag of one document button. Refresh,
 * and in auto mode the ad's two events, run ChooseState, which picks one state setter; each setter
 * fixes the enabled flag first and then draws through Look. EnableAutoMode has to come before
 * RegisterEvents, which does nothing while the mode is off. An owner can also call the state
 * setters directly, without an ad.
 */
#include "Game/Core.UI/Buttons/WatchAdButton.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Framework/Core.UI/Documents/MenuComponent.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"

namespace Game::Core::UI::Buttons {

using Framework::Core::UI::Documents::UiExtensions;

void WatchAdButton::FindUiReferences() {
    button = root->Q<Engine::UI::Button>("main_button");
    icon = root->Q("ad_icon");
    sparkle = root->Q("sparkle");
    notificationIcon = root->Q("notification_icon");
    // Taken before a state overwrites the text, so SetDefault can put the layout's title back
    // after loading or ad-free.
    if (button) defaultTitle = button->Text();
}

void WatchAdButton::SetupButtons() {
    if (!button) return;
    click = button->Clicked().Connect([this] {
        buttonClicked.Raise();
        // Without a parent screen the click is still raised, only silently.
        if (parent) parent->PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
    });
}

void WatchAdButton::EnableAutoMode(Abstraction::Ads::IRewardAd* ad, std::function<bool()> canWatchNextAd) {
    rewardAd = ad;
    canWatchNextAdCallback = std::move(canWatchNextAd);
    adManager = parent ? parent->Resolve<Abstraction::IAdManager>() : nullptr;
    // The ad and the test are kept even if the service is not found and the mode stays off, so a
    // manual Refresh still uses them.
    autoUpdateMode = rewardAd && canWatchNextAdCallback && adManager;
}

void WatchAdButton::RegisterEvents() {
    // A repeated call must not subscribe twice: there is room for one pair of tokens only.
    if (!autoUpdateMode || subscribed) return;
    subscribed = true;
    adSuccessToken = rewardAd->AdSuccess().Subscribe([this] { ChooseState(); });
    adLoadedToken = rewardAd->AdLoaded().Subscribe([this] { ChooseState(); });
}

void WatchAdButton::ClearEvents() {
    // Makes the destructor's call harmless after an earlier clear. While subscribed, the ad must
    // still exist, as both tokens are given back to it.
    if (!subscribed) return;
    subscribed = false;
    rewardAd->AdSuccess().Unsubscribe(adSuccessToken);
    rewardAd->AdLoaded().Unsubscribe(adLoadedToken);
}

void WatchAdButton::Refresh() {
    // SetEnabled skips an unchanged value, so the stored flag is pushed to the button here first;
    // otherwise a button found later could keep the layout's own state.
    ApplyEnabled(isEnabled);
    ChooseState();
}

void WatchAdButton::ChooseState() {
    if (canWatchNextAdCallback && !canWatchNextAdCallback()) return SetComeBackTomorrow();
    if (!rewardAd) {
        // A layout placed without its ad: say so once and stay in the loading look.
        if (!warnedNoAd) Engine::Core::Log::Warning("Watch ad button without a reward ad: it shows the loading state");
        warnedNoAd = true;
        return SetLoadingAd();
    }
    if (!rewardAd->AdIsReady()) return SetLoadingAd();
    SetWatchAd(SkipsAds());
}

bool WatchAdButton::SkipsAds() const {
    // The resolved service comes first, then the ad's own; with neither, the player counts as not
    // skipping ads.
    const Abstraction::IAdManager* ads = adManager ? adManager : rewardAd ? rewardAd->AdManager() : nullptr;
    return ads && ads->SkipAds();
}

void WatchAdButton::SetWatchAd(bool skipAds) {
    if (skipAds)
        SetVip();
    else
        SetDefault();
}

void WatchAdButton::Look(bool vip, std::string_view title) {
    // Each state writes every part, so nothing of the ad-free look, such as the sparkle, is left
    // over when loading follows it.
    UiExtensions::ToggleClass(button, WatchAdButtonClass, VipButtonClass, !vip);
    UiExtensions::ToggleClass(icon, WatchAdIconClass, VipIconClass, !vip);
    UiExtensions::SetVisible(sparkle, vip);
    if (button) button->SetText(std::string(title));
}

void WatchAdButton::SetDefault() {
    SetEnabled(true);
    Look(false, defaultTitle);
}

void WatchAdButton::SetVip() {
    SetEnabled(true);
    Look(true, oneLineText ? VipOneLineText : VipText);
}

void WatchAdButton::SetLoadingAd() {
    SetEnabled(false);
    Look(false, LoadingText);
}

void WatchAdButton::SetComeBackTomorrow() {
    SetEnabled(false);
    Look(false, ComeBackTomorrowText);
}

void WatchAdButton::SetEnabled(bool enabled) {
    if (enabled == isEnabled) return;
    ApplyEnabled(enabled);
}

void WatchAdButton::ApplyEnabled(bool enabled) {
    // Stored before the null check, so IsEnabled answers correctly even without a button.
    isEnabled = enabled;
    if (!button) return;
    button->Style().SetOpacity(1);
    button->SetEnabled(enabled);
}

void WatchAdButton::SetNotification(bool active) {
    UiExtensions::SetVisible(notificationIcon, active);
}

}  // namespace Game::Core::UI::Buttons
