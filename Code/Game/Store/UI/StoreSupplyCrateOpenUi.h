#pragma once
// The supply crate opening: a full-screen sprite-UI overlay that plays whenever a crate is
// bought, from any screen. The closed crate scales in and waits for a tap; the tap shakes it,
// bursts it open and deals the rewards one card at a time (each card turns to show its resource
// and amount); a summary of every reward follows with the way to get another crate of the same
// kind (the ad button for a free crate, the price button for the others).
//
// The rewards were credited before the overlay starts: the product fulfilment subscribes to the
// store's purchases when it is created, the overlay only at its first run, so the fulfilment's
// SupplyCrateOpened has filled Crates() by the time the purchase reaches the overlay.
//
// One opening at a time: showing the overlay for a new crate (bought from its summary, or
// anywhere while it plays) kills whatever sequence is still running, so two sequences never
// move one overlay. Skip completes the opening at once, silently, then plays the summary.
// An empty reward (no resource) deals an empty card: no icon, name or amount.
//
// An overlay lacking any of its scene references (a part of its canvas, a summary card) logs
// one error naming them when it is created and stays off: it hears no purchase and shows nothing.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Abstraction/ISoundClip.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"
#include "Game/Abstraction/IResource.h"
#include "Game/Abstraction/RandomItem.h"
#include "Game/Store/SupplyCrateStoreItemData.h"
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"

namespace Engine::Tween {
class Sequence;
}
namespace Framework::Abstraction {
class IAudioManager;

}  // namespace Framework::Abstraction
namespace Game::Abstraction {
class IBank;
class IFreeCrateManager;
class IProductFulfilment;
class IStoreItem;
class IStoreManager;
class IStorePurchase;
}  // namespace Game::Abstraction

namespace Game::Store::UI {

// The pictures of one crate offer: closed, and the open crate's back and front.
class CrateSprites {
public:
    template <class V>
    void Fields(V& v) {
        v("data", data)("closeIcon", closeIcon)("openBackIcon", openBackIcon)("openFrontIcon", openFrontIcon);
    }
    SupplyCrateStoreItemData* Data() const { return data; }
    Engine::Render::Sprite* CloseIcon() const { return closeIcon; }
    Engine::Render::Sprite* OpenBackIcon() const { return openBackIcon; }
    Engine::Render::Sprite* OpenFrontIcon() const { return openFrontIcon; }

private:
    SupplyCrateStoreItemData* data = nullptr;
    Engine::Render::Sprite* closeIcon = nullptr;
    Engine::Render::Sprite* openBackIcon = nullptr;
    Engine::Render::Sprite* openFrontIcon = nullptr;
};

class StoreSupplyCrateOpenUi final : public Framework::Core::BaseComponent<> {
public:
    using Reward = Abstraction::RandomItem<Abstraction::IResource*, uint64_t>;
    static constexpr const char* RemainingFormat = "No. of times remaining: {0}/{1}";

    template <class V>
    void Fields(V& v) {
        v("showHideDuration", showHideDuration)("crateShowDuration", crateShowDuration)(
            "sequenceIntervalDuration", sequenceIntervalDuration);
        v("rewardItemBackBg", rewardItemBackBg)("rewardItemFrontBg", rewardItemFrontBg)("cratesSprites", cratesSprites);
        v("startSfx", startSfx)("startTitleSfx", startTitleSfx)("openSfx", openSfx)("cardSfx", cardSfx)(
            "rewardTitleSfx", rewardTitleSfx);
        v.Required("rewardName", rewardName);
        v.Required("rewardValue", rewardValue);
        v.Required("watchAdRemaining", watchAdRemaining);
        v.Required("rewardIcon", rewardIcon);
        v.Required("rewardBg", rewardBg);
        v.Required("crateIcon", crateIcon);
        v.Required("crateOpenIcon", crateOpenIcon);
        v.Required("crateOpenFrontIcon", crateOpenFrontIcon);
        v.Required("crateRect", crateRect);
        v.Required("mainContainer", mainContainer);
        v.Required("continueLabel", continueLabel);
        v.Required("rewardContainer", rewardContainer);
        v.Required("rewardsContainer", rewardsContainer);
        v.Required("vfxContainer", vfxContainer);
        v.Required("background", background);
        v.Required("continueButton", continueButton);
        v.Required("closeButton", closeButton);
        v.Required("skipButton", skipButton);
        v.Required("watchAdButton", watchAdButton);
        v.Required("buyButton", buyButton);
        v.Required("watchAdContainer", watchAdContainer);
        v.Required("buyMoreContainer", buyMoreContainer);
        v.Required("particles", particles);
        v("rewardItems", rewardItems);
    }

    // The tap on the crate: the opening.
    void Continue();
    // Completes the opening at once and plays the summary.
    void Skip();
    void Close();

    bool IsOpened() const { return isOpened; }
    bool IsSkip() const { return isSkip; }
    const std::vector<Reward>& Crates() const { return crates; }
    const std::vector<CrateSprites>& CratesSprites() const { return cratesSprites; }
    // Every scene reference is there: the overlay shows the crates bought.
    bool Ready() const { return ready; }
    Abstraction::IStoreItem* StoreItem() const { return storeItem; }
    const std::vector<StoreSupplyCrateRewardItemUi*>& RewardItems() const { return rewardItems; }
    Core::UI::Buttons::BuyButtonLegacy* BuyButton() const { return buyButton; }
    Core::UI::Buttons::WatchAdButtonLegacy* WatchAdButton() const { return watchAdButton; }
    Engine::UI::SpriteUI::Text* WatchAdRemaining() const { return watchAdRemaining; }
    // Seconds from a show of the closed overlay until the crate waits for its tap.
    float ShowSeconds() const { return showHideDuration + 2 * crateShowDuration; }
    // Seconds of the opening from the tap to the end of the summary, for `cards` cards.
    float OpeningSeconds(size_t cards) const;

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    // The references the scene left empty, by field name, comma-separated.
    std::string MissingReferences() const;
    void OnPurchaseSuccess(Abstraction::IStorePurchase* purchase);
    void OnSupplyCrateOpened(std::span<const Reward> rewards);
    void Show();
    void AppendRewardCard(Engine::Tween::Sequence& s, size_t k);
    void AppendSummary(Engine::Tween::Sequence& s);
    void ResetRewardCard(size_t k);
    void RevealRewardCard();
    void SummaryShown();
    void UpdateBuyButton();
    void UpdateWatchAd();
    void BuyAnother();
    // Plays a sound; `skippable` ones stay silent while skipping.
    void Play(Framework::Abstraction::ISoundClip* clip, bool skippable);
    void StopSequences();

    float showHideDuration = 0.3f;
    float crateShowDuration = 0.3f;
    float sequenceIntervalDuration = 0.5f;
    Engine::Render::Sprite* rewardItemBackBg = nullptr;
    Engine::Render::Sprite* rewardItemFrontBg = nullptr;
    std::vector<CrateSprites> cratesSprites;
    Framework::Abstraction::ISoundClip* startSfx = nullptr;
    Framework::Abstraction::ISoundClip* startTitleSfx = nullptr;
    Framework::Abstraction::ISoundClip* openSfx = nullptr;
    Framework::Abstraction::ISoundClip* cardSfx = nullptr;
    Framework::Abstraction::ISoundClip* rewardTitleSfx = nullptr;
    Engine::UI::SpriteUI::Text* rewardName = nullptr;
    Engine::UI::SpriteUI::Text* rewardValue = nullptr;
    Engine::UI::SpriteUI::Text* watchAdRemaining = nullptr;
    Engine::UI::SpriteUI::Image* rewardIcon = nullptr;
    Engine::UI::SpriteUI::Image* rewardBg = nullptr;
    Engine::UI::SpriteUI::Image* crateIcon = nullptr;
    Engine::UI::SpriteUI::Image* crateOpenIcon = nullptr;
    Engine::UI::SpriteUI::Image* crateOpenFrontIcon = nullptr;
    Engine::UI::RectTransform* crateRect = nullptr;
    Engine::UI::RectTransform* mainContainer = nullptr;
    Engine::UI::RectTransform* continueLabel = nullptr;
    Engine::UI::RectTransform* rewardContainer = nullptr;
    Engine::UI::RectTransform* rewardsContainer = nullptr;
    Engine::UI::RectTransform* vfxContainer = nullptr;
    Engine::UI::SpriteUI::CanvasGroup* background = nullptr;
    Engine::UI::SpriteUI::Button* continueButton = nullptr;
    Engine::UI::SpriteUI::Button* closeButton = nullptr;
    Engine::UI::SpriteUI::Button* skipButton = nullptr;
    Core::UI::Buttons::WatchAdButtonLegacy* watchAdButton = nullptr;
    Core::UI::Buttons::BuyButtonLegacy* buyButton = nullptr;
    Engine::Core::SceneObject* watchAdContainer = nullptr;
    Engine::Core::SceneObject* buyMoreContainer = nullptr;
    Engine::Core::SceneObject* particles = nullptr;
    std::vector<StoreSupplyCrateRewardItemUi*> rewardItems;

    std::vector<Reward> crates;
    Engine::UI::RectTransform* rewardInfoContainer = nullptr;
    Engine::Core::Vec2 crateIconDefaultPos{};
    Abstraction::IStoreManager* storeManager = nullptr;
    Abstraction::IProductFulfilment* productFulfilment = nullptr;
    Abstraction::IFreeCrateManager* freeCrateManager = nullptr;
    Abstraction::IBank* bank = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    // The opening (tap to summary, or the summary after a skip) and the show or close fades.
    Engine::Tween::Tween openCrateSequence;
    Engine::Tween::Tween showHideSequence;
    Abstraction::IStoreItem* storeItem = nullptr;
    const SupplyCrateStoreItemData* supplyCrateStoreItemData = nullptr;
    bool ready = false;
    bool isOpened = false;
    bool isSkip = false;
    // While Skip completes the opening: every sound of it stays silent, the summary's too (the
    // summary then plays again, with its sound, on a sequence of its own).
    bool completing = false;
    // The services and buttons may go first when the scene closes.
    Engine::Core::Connection purchases, opened, adClicked, buyClicked, skipClicked, continueClicked, closeClicked;
};

}  // namespace Game::Store::UI
