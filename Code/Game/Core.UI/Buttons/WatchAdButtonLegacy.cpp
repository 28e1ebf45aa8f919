#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IAdManager.h"
#include "Game/Core.UI/Buttons/AdButtonState.h"

namespace Game::Core::UI::Buttons {

void WatchAdButtonLegacy::OnCreated() {
    BaseComponent::OnCreated();
    if (!button) return;
    click = button->Clicked().Connect([this] { onClicked.Raise(); });
}

void WatchAdButtonLegacy::OnEnabled() {
    if (autoUpdateMode) Subscribe();
}

void WatchAdButtonLegacy::OnDisabled() {
    Unsubscribe();
}

void WatchAdButtonLegacy::OnDestroyed() {
    Unsubscribe();
    click.Disconnect();
    BaseComponent::OnDestroyed();
}

void WatchAdButtonLegacy::Subscribe() {
    if (subscribed || !rewardAd) return;
    subscribed = true;
    adSuccess = rewardAd->AdSuccess().Connect([this] { ChooseState(); });
    adLoaded = rewardAd->AdLoaded().Connect([this] { ChooseState(); });
}

void WatchAdButtonLegacy::Unsubscribe() {
    if (!subscribed) return;
    subscribed = false;
    adSuccess.Disconnect();
    adLoaded.Disconnect();
}

void WatchAdButtonLegacy::EnableAutoMode(Abstraction::Ads::IRewardAd* ad, std::function<bool()> canWatchNextAd) {
    Unsubscribe();
    rewardAd = ad;
    canWatchNextAdCallback = std::move(canWatchNextAd);
    adManager = Resolve<Abstraction::IAdManager>();
    autoUpdateMode = rewardAd && canWatchNextAdCallback && adManager;
    if (autoUpdateMode && IsActiveAndEnabled()) Subscribe();
}

void WatchAdButtonLegacy::Refresh() {
    SetEnabled(isEnabled);
    ChooseState();
}

void WatchAdButtonLegacy::ChooseState() {
    ShowAdButtonState(*this, ChooseAdButtonState(canWatchNextAdCallback, rewardAd, adManager, warnedNoAd));
}

void WatchAdButtonLegacy::SetWatchAd(bool skipAds) {
    ShowAdButtonState(*this, skipAds ? AdButtonState::AdFree : AdButtonState::Default);
}

void WatchAdButtonLegacy::Look(const ButtonState& state, bool enabled, bool vip, std::string_view text) {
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
    if (label) label->SetText(defaultTitle);
}

}  // namespace Game::Core::UI::Buttons
