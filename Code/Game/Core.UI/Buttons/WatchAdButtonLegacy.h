#pragma once
// The rewarded-ad button of the sprite-UI screens: the same state choice as the document ad
// button (come back tomorrow, loading, ad-free, default), each state drawn from the watch-ad or
// the VIP look's pictures and label material by its enabled flag. Without a can-watch test an ad
// can always be watched; without a reward ad it shows the loading state with one warning. In
// auto mode it follows the ad while enabled, and AdLoaded as AdSuccess runs the whole choice. A
// click raises OnClicked, with no sound.
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/LabelMaterial.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Core/BaseComponent.h"

namespace Game::Abstraction {
class IAdManager;
}
namespace Game::Abstraction::Ads {
class IRewardAd;
}

namespace Game::Core::UI::Buttons {

class WatchAdButtonLegacy : public Framework::Core::BaseComponent<> {
public:
    static constexpr std::string_view LoadingText = "Loading Ad";
    static constexpr std::string_view ComeBackTomorrowText = "Come back\nTomorrow";
    static constexpr std::string_view VipText = "Claim\nNo Ads";

    struct ButtonState {
        template <class V>
        void Fields(V& v) {
            v("icon", icon)("bg", bg)("labelMaterial", labelMaterial)("iconDisabled", iconDisabled)(
                "bgDisabled", bgDisabled)("labelMaterialDisabled", labelMaterialDisabled);
        }
        Engine::Render::Sprite* GetIcon(bool enabled) const { return enabled ? icon : iconDisabled; }
        Engine::Render::Sprite* GetBg(bool enabled) const { return enabled ? bg : bgDisabled; }
        Engine::UI::SpriteUI::LabelMaterial* GetLabelMaterial(bool enabled) const {
            return enabled ? labelMaterial : labelMaterialDisabled;
        }
        Engine::Render::Sprite* icon = nullptr;
        Engine::Render::Sprite* bg = nullptr;
        Engine::UI::SpriteUI::LabelMaterial* labelMaterial = nullptr;
        Engine::Render::Sprite* iconDisabled = nullptr;
        Engine::Render::Sprite* bgDisabled = nullptr;
        Engine::UI::SpriteUI::LabelMaterial* labelMaterialDisabled = nullptr;
    };

    template <class V>
    void Fields(V& v) {
        v("defaultTitle", defaultTitle)("watchAdState", watchAdState)("vipState", vipState)("button", button)(
            "label", label)("icon", icon)("sparkle", sparkle)("notificationIcon", notificationIcon);
    }

    void EnableAutoMode(Abstraction::Ads::IRewardAd* rewardAd, std::function<bool()> canWatchNextAd);
    void Refresh();
    void SetWatchAd(bool skipAds);
    void SetDefault();
    void SetVip();
    void SetLoadingAd();
    void SetComeBackTomorrow();
    void SetEnabled(bool enabled);
    void SetNotification(bool active);
    // Stores and shows it.
    void SetDefaultTitle(std::string title);

    Engine::Core::Event<>& OnClicked() { return onClicked; }
    bool IsEnabled() const { return isEnabled; }
    bool AutoUpdateMode() const { return autoUpdateMode; }

    // For buttons made in code (tests).
    void Wire(Engine::UI::SpriteUI::Button* b, Engine::UI::SpriteUI::Text* l, Engine::UI::SpriteUI::Image* i,
              Engine::Core::SceneObject* sparkleObject, Engine::Core::SceneObject* notification, ButtonState watchAd,
              ButtonState vip) {
        button = b;
        label = l;
        icon = i;
        sparkle = sparkleObject;
        notificationIcon = notification;
        watchAdState = watchAd;
        vipState = vip;
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void ChooseState();
    void Look(const ButtonState& state, bool enabled, bool vip, std::string_view text);
    void Subscribe();
    void Unsubscribe();

    std::string defaultTitle = "Watch";
    ButtonState watchAdState, vipState;
    Engine::UI::SpriteUI::Button* button = nullptr;
    Engine::UI::SpriteUI::Text* label = nullptr;
    Engine::UI::SpriteUI::Image* icon = nullptr;
    Engine::Core::SceneObject* sparkle = nullptr;
    Engine::Core::SceneObject* notificationIcon = nullptr;
    bool autoUpdateMode = false;
    Abstraction::Ads::IRewardAd* rewardAd = nullptr;
    Abstraction::IAdManager* adManager = nullptr;
    std::function<bool()> canWatchNextAdCallback;
    Engine::Core::Event<> onClicked;
    bool isEnabled = true;
    bool warnedNoAd = false;
    bool subscribed = false;
    Engine::Core::EventToken successToken{}, loadedToken{}, clickToken{};
    Engine::UI::SpriteUI::Button* subscribedButton = nullptr;
};

}  // namespace Game::Core::UI::Buttons
