#pragma once
// A rewarded-ad button: it shows whether an ad can be watched now and raises ButtonClicked (then
// plays the click sound); the owner shows the ad. Its states, chosen by Refresh in this order:
// come back tomorrow (the can-watch test says no more today), loading (the ad is not ready, or
// there is no ad at all: then one warning), ad-free (the player owns the ad-free product), the
// default title. Loading and come back tomorrow are disabled, and a disabled document button
// takes no clicks.
//
// In auto mode (EnableAutoMode with an ad, a can-watch test and the ad service) the button
// follows the ad while its screen is shown: AdLoaded and AdSuccess both run the whole choice, so
// a reloaded ad never re-enables a button whose test says no more today.
//
// Layout elements: "main_button" (its text is the default title), "ad_icon", "sparkle" (shown only
// in the ad-free look), "notification_icon".
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Core.UI/Documents/UiElementBase.h"

namespace Engine::UI {
class Button;
class Element;
}  // namespace Engine::UI
namespace Game::Abstraction {
class IAdManager;
}
namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Core::UI::Buttons {

class WatchAdButton : public Framework::Core::UI::Documents::UiElementBase<> {
public:
    ~WatchAdButton() override { ClearEvents(); }
    static constexpr std::string_view WatchAdButtonClass = "button__watch-ad";
    static constexpr std::string_view WatchAdIconClass = "icon__watch-ad";
    static constexpr std::string_view VipButtonClass = "button__vip";
    static constexpr std::string_view VipIconClass = "icon__vip";
    static constexpr std::string_view VipText = "Claim\nNo Ads";
    static constexpr std::string_view VipOneLineText = "Claim No Ads";
    static constexpr std::string_view LoadingText = "Loading Ad";
    static constexpr std::string_view ComeBackTomorrowText = "Come back \nTomorrow";

    using UiElementBase::UiElementBase;

    void FindUiReferences() override;
    void SetupButtons() override;
    // In auto mode only: follow the ad's AdSuccess and AdLoaded.
    void RegisterEvents() override;
    void ClearEvents() override;

    // Auto mode needs all three: the ad, the test and the ad service (resolved through the screen).
    void EnableAutoMode(Abstraction::Ads::IRewardAd* rewardAd, std::function<bool()> canWatchNextAd);
    void Refresh();

    void SetWatchAd(bool skipAds);
    void SetDefault();
    void SetVip();
    void SetLoadingAd();
    void SetComeBackTomorrow();
    // Only on a change: opacity 1 and the document button's enabled state.
    void SetEnabled(bool enabled);
    void SetNotification(bool active);
    // A new default title, shown at the next default state.
    void SetDefaultTile(std::string title) { defaultTitle = std::move(title); }

    Engine::Core::Event<>& ButtonClicked() { return buttonClicked; }
    bool IsEnabled() const { return isEnabled; }
    bool OneLineText() const { return oneLineText; }
    void SetOneLineText(bool oneLine) { oneLineText = oneLine; }
    bool AutoUpdateMode() const { return autoUpdateMode; }
    const std::string& DefaultTitle() const { return defaultTitle; }

    Engine::UI::Button* GetButton() const { return button; }
    Engine::UI::Element* Icon() const { return icon; }
    Engine::UI::Element* Sparkle() const { return sparkle; }
    Engine::UI::Element* NotificationIcon() const { return notificationIcon; }

private:
    // Steps 2 to 5 of the choice.
    void ChooseState();
    void ApplyEnabled(bool enabled);
    void Look(bool vip, std::string_view title);
    bool SkipsAds() const;

    Engine::UI::Button* button = nullptr;
    Engine::UI::Element* icon = nullptr;
    Engine::UI::Element* sparkle = nullptr;
    Engine::UI::Element* notificationIcon = nullptr;
    std::string defaultTitle;
    bool autoUpdateMode = false;
    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::IAdManager* adManager = nullptr;
    std::function<bool()> canWatchNextAdCallback;
    bool isEnabled = true;
    bool oneLineText = false;
    bool warnedNoAd = false;
    bool subscribed = false;
    Engine::Core::EventToken adSuccessToken{}, adLoadedToken{};
    Engine::Core::Event<> buttonClicked;
    Engine::Core::Connection click;  // a part may go before its element
};

}  // namespace Game::Core::UI::Buttons
