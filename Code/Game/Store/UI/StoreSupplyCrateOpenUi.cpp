/*
 * Runs the crate opening on two tween sequences, one that shows or closes the overlay and one that
 * deals the rewards. The fulfilment's event fills the reward list and the summary cards; the
 * purchase event then picks the crate's pictures and calls Show, whose last step arms the tap that
 * leads to Continue. Continue lays out the whole opening in advance, with callbacks for whatever
 * must happen at its own moment, because one set of card objects serves each reward in turn.
 * Events are connected only once the scene references have been checked, and Continue, Skip and
 * Close do nothing until Show has set isOpened.
 */
#include "Game/Store/UI/StoreSupplyCrateOpenUi.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/SpriteTweens.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Game/Abstraction/Ads/IRewardAd.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/IFreeCrateManager.h"
#include "Game/Abstraction/IProductFulfilment.h"
#include "Game/Abstraction/IStoreItem.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IStorePurchase.h"
#include "Game/Core.UI/Buttons/BuyButtonLegacy.h"
#include "Game/Core.UI/Buttons/WatchAdButtonLegacy.h"
#include "Game/Core/Utils/StringUtils.h"
#include "Game/Feedback/PopupSequence.h"
#include "Game/Store/StoreItem.h"
#include "Game/Store/UI/StoreSupplyCrateRewardItemUi.h"

namespace Game::Store::UI {

using Engine::Tween::Ease;
using Engine::Tween::ShakeRandomness;
using Engine::Tween::Tweens;
using Engine::UI::SpriteUI::SpriteTweens;

namespace {

// The opening's fixed timings (seconds) and moves (canvas units).
constexpr float LabelOut = 0.2f, CrateDrop = 140, ShakeSeconds = 1.0f, Squash = 0.2f, BurstIn = 0.2f;
constexpr float CardIn = 0.3f, CardRise = 230, CardPause = 0.2f, CardTurn = 0.3f, NameIn = 0.2f, CardOut = 0.3f;
constexpr float SummaryIn = 0.3f;

void SetScale(Engine::UI::RectTransform& rect, float s) {
    rect.GetTransform().SetLocalScale({s, s, s});
}

}  // namespace

// Mirrors by hand the steps that Continue, AppendRewardCard and AppendSummary append, so a step
// changed there must change here too; joined tweens run alongside others and add nothing. With the
// default 0.5 s interval a card takes 0.3 + 0.2 + 0.6 + 0.2 + 0.5 + 0.3 = 2.1 s and the rest
// another 2.1 s, so three cards last 8.4 s.
float StoreSupplyCrateOpenUi::OpeningSeconds(size_t cards) const {
    const float card = CardIn + CardPause + 2 * CardTurn + NameIn + sequenceIntervalDuration + CardOut;
    return LabelOut + ShakeSeconds + 2 * Squash + BurstIn + static_cast<float>(cards) * card + SummaryIn;
}

std::string StoreSupplyCrateOpenUi::MissingReferences() const {
    // Each entry is held as an untyped pointer, since only null matters here. A reference the code
    // comes to depend on needs a row here as well, or OnCreated will not notice its absence.
    const std::pair<const char*, const void*> references[] = {
        {"rewardName", rewardName},
        {"rewardValue", rewardValue},
        {"watchAdRemaining", watchAdRemaining},
        {"rewardIcon", rewardIcon},
        {"rewardBg", rewardBg},
        {"crateIcon", crateIcon},
        {"crateOpenIcon", crateOpenIcon},
        {"crateOpenFrontIcon", crateOpenFrontIcon},
        {"crateRect", crateRect},
        {"mainContainer", mainContainer},
        {"continueLabel", continueLabel},
        {"rewardContainer", rewardContainer},
        {"rewardsContainer", rewardsContainer},
        {"vfxContainer", vfxContainer},
        {"background", background},
        {"continueButton", continueButton},
        {"closeButton", closeButton},
        {"skipButton", skipButton},
        {"watchAdButton", watchAdButton},
        {"buyButton", buyButton},
        {"watchAdContainer", watchAdContainer},
        {"buyMoreContainer", buyMoreContainer},
        {"particles", particles},
    };
    std::vector<std::string> missing;
    for (const auto& [name, reference] : references)
        if (!reference) missing.emplace_back(name);
    // Empty slots are named by index, such as rewardItems[2]. A list with no slots at all adds
    // nothing to the result.
    for (size_t k = 0; k < rewardItems.size(); ++k)
        if (!rewardItems[k]) missing.push_back(fmt::format("rewardItems[{}]", k));
    // The card turns, and its name scales in, through their rect transforms.
    auto needsRect = [&missing](const char* name, const Engine::Core::Component* part) {
        // A null part is already in the list from the table above, so only a part that exists is
        // asked for its rect transform.
        if (part && !part->Object().GetComponent<Engine::UI::RectTransform>())
            missing.push_back(fmt::format("a RectTransform beside {}", name));
    };
    needsRect("rewardBg", rewardBg);
    needsRect("rewardName", rewardName);
    return fmt::format("{}", fmt::join(missing, ", "));
}

void StoreSupplyCrateOpenUi::OnCreated() {
    BaseComponent::OnCreated();
    // An empty string means nothing is missing. The early return leaves ready false, which keeps
    // OnFirstRun from connecting any event.
    if (const std::string missing = MissingReferences(); !missing.empty()) {
        Engine::Core::Log::Error("{} on '{}' lacks {}: it shows no crate", ComponentTypeName(), ObjectName(), missing);
        return;
    }
    ready = true;
    // Taken before any sequence has moved the crate: Continue drops it by a relative amount, and
    // Show puts it back here for the next crate.
    crateIconDefaultPos = crateRect->AnchoredPosition();
    rewardInfoContainer = rewardBg->Object().GetComponent<Engine::UI::RectTransform>();
}

void StoreSupplyCrateOpenUi::OnFirstRun() {
    if (!ready) return;
    // Here and not at creation: the fulfilment subscribed when it was created, so it hears a
    // purchase first and the rewards are credited and known before the overlay shows them.
    storeManager = Resolve<Abstraction::IStoreManager>();
    productFulfilment = Resolve<Abstraction::IProductFulfilment>();
    bank = Resolve<Abstraction::IBank>();
    audioManager = Resolve<Framework::Abstraction::IAudioManager>();
    // The free crate manager comes from the store, so without a store it is null too;
    // UpdateWatchAd copes with that.
    freeCrateManager = storeManager ? storeManager->FreeCrateManager() : nullptr;
    if (storeManager)
        purchases = storeManager->PurchaseSuccess().Connect([this](Abstraction::IStorePurchase* p) { OnPurchaseSuccess(p); });
    if (productFulfilment)
        opened = productFulfilment->SupplyCrateOpened().Connect([this](std::span<const Reward> r) { OnSupplyCrateOpened(r); });
    // Both summary buttons lead to the same purchase call; they differ only in which container
    // SummaryShown puts on screen.
    adClicked = watchAdButton->OnClicked().Connect([this] { BuyAnother(); });
    buyClicked = buyButton->ButtonClicked().Connect([this] { BuyAnother(); });
    skipClicked = skipButton->Clicked().Connect([this] { Skip(); });
    continueClicked = continueButton->Clicked().Connect([this] { Continue(); });
    closeClicked = closeButton->Clicked().Connect([this] { Close(); });
    watchAdButton->SetNotification(false);
}

void StoreSupplyCrateOpenUi::OnDestroyed() {
    // The handlers capture this, so they are cut before the component goes. The sequences are
    // stopped next for the same reason: their callbacks and sounds use this as well.
    for (auto* c : {&purchases, &opened, &adClicked, &buyClicked, &skipClicked, &continueClicked, &closeClicked})
        c->Disconnect();
    StopSequences();
    BaseComponent::OnDestroyed();
}

void StoreSupplyCrateOpenUi::StopSequences() {
    Feedback::StopSequence(openCrateSequence);
    Feedback::StopSequence(showHideSequence);
}

void StoreSupplyCrateOpenUi::Play(Framework::Abstraction::ISoundClip* clip, bool skippable) {
    // Two levels of silence: completing mutes every sound while Skip rushes the opening to its
    // end, whereas isSkip mutes only the skippable ones and lasts until the next Show.
    if (!audioManager || !clip || completing || (skippable && isSkip)) return;
    audioManager->PlaySfx(clip);
}

// Copies the rewards, because the cards are dealt from crates long after this event has returned.
// With 3 rewards and 5 summary cards, cards 0 to 2 are filled and 3 and 4 hidden; rewards beyond
// the last card stay in crates but get no card.
void StoreSupplyCrateOpenUi::OnSupplyCrateOpened(std::span<const Reward> rewards) {
    crates.assign(rewards.begin(), rewards.end());
    for (size_t k = 0; k < rewardItems.size(); ++k) {
        if (k < crates.size())
            rewardItems[k]->Set(crates[k]);
        else
            rewardItems[k]->Hide();
    }
}

void StoreSupplyCrateOpenUi::OnPurchaseSuccess(Abstraction::IStorePurchase* purchase) {
    // The store reports every kind of purchase here, and only supply crates open the overlay.
    if (!purchase || !purchase->StoreItem() || purchase->StoreItem()->StoreCategory() != "SupplyCrate") return;
    storeItem = purchase->StoreItem();
    const auto* item = dynamic_cast<const Store::StoreItem*>(storeItem);
    // Stays null when the item or its data is of another type. The summary then counts the crate
    // as not free, and UpdateBuyButton leaves the price button as it was.
    supplyCrateStoreItemData = item ? dynamic_cast<const SupplyCrateStoreItemData*>(&item->Data()) : nullptr;
    const CrateSprites* sprites = nullptr;
    for (const auto& row : cratesSprites) {
        // Rows are matched by item id and the first match wins. A crate without a row gets null
        // sprites, and its opening still plays.
        if (row.Data() && row.Data()->ItemId() == storeItem->Id()) {
            sprites = &row;
            break;
        }
    }
    crateIcon->SetSprite(sprites ? sprites->CloseIcon() : nullptr);
    crateOpenIcon->SetSprite(sprites ? sprites->OpenBackIcon() : nullptr);
    crateOpenFrontIcon->SetSprite(sprites ? sprites->OpenFrontIcon() : nullptr);
    Show();
}

void StoreSupplyCrateOpenUi::Show() {
    isSkip = false;
    // Read before isOpened is set below: it decides whether the background and container fade in
    // or only the crate is replayed.
    const bool wasOpen = isOpened;
    // A crate bought while an opening (or a fade) still runs: its sequence stops here, so it
    // never moves or hides what this crate shows.
    StopSequences();
    if (wasOpen)
        for (auto* o : {&rewardsContainer->Object(), &rewardContainer->Object(), watchAdContainer, buyMoreContainer})
            o->SetActive(false);

    mainContainer->Object().SetActive(true);
    background->Object().SetActive(true);
    // Skipping makes sense only during the opening, so Continue brings this button in and
    // SummaryShown takes it away.
    skipButton->Object().SetActive(false);
    particles->SetActive(false);
    for (auto* r : {crateRect, continueLabel, vfxContainer}) SetScale(*r, 0);
    // Undoes the drop of an earlier opening, and the next line any tilt left by a shake stopped
    // halfway. Without this each crate would start 140 units lower than the last.
    crateRect->SetAnchoredPosition(crateIconDefaultPos);
    crateIcon->GetTransform().SetLocalRotationZ(0);
    closeButton->SetInteractable(false);
    crateIcon->Object().SetActive(true);
    crateOpenIcon->Object().SetActive(false);
    crateOpenFrontIcon->Object().SetActive(false);
    // Continue refuses to run until the last callback below enables this button, so a tap cannot
    // start the opening while the crate is still scaling in.
    continueButton->SetInteractable(false);

    auto s = Tweens::NewSequence();
    if (!wasOpen) {
        background->SetAlpha(0);
        SetScale(*mainContainer, 0);
        // The fade and the container's scale run together, then the crate and the label follow one
        // after the other. With the default 0.3 s durations the tap is accepted after 0.9 s, or
        // after 0.6 s when the overlay was already open; ShowSeconds gives the first figure.
        s.Append(SpriteTweens::Fade(*background, 1, showHideDuration));
        s.Join(Tweens::Scale(mainContainer->GetTransform(), 1, showHideDuration));
    }
    s.Append(Tweens::Scale(crateRect->GetTransform(), 1, crateShowDuration).OnStart([this] { Play(startSfx, true); }));
    s.Append(Tweens::Scale(continueLabel->GetTransform(), 1, crateShowDuration).OnStart([this] {
        Play(startTitleSfx, true);
    }));
    s.AppendCallback([this] { continueButton->SetInteractable(true); });
    showHideSequence = s;
    isOpened = true;
}

void StoreSupplyCrateOpenUi::Continue() {
    // The interactable flag also serves as a one-shot latch: it is cleared right below, so a
    // second tap cannot build a second opening over the first.
    if (!isOpened || !continueButton->Interactable()) return;
    continueButton->SetInteractable(false);
    skipButton->Object().SetActive(true);
    Feedback::StopSequence(showHideSequence);

    auto s = Tweens::NewSequence();
    s.Append(Tweens::Scale(continueLabel->GetTransform(), 0, LabelOut));
    s.Join(SpriteTweens::AnchorPosY(*crateRect, -CrateDrop, LabelOut).SetRelative());
    // The shake turns the closed icon while the drop and the squash act on crateRect, so they do
    // not compete for one transform.
    s.Append(Tweens::ShakeRotation(crateIcon->GetTransform(), ShakeSeconds, 5, 20, 90, false, ShakeRandomness::Harmonic)
                 .OnStart([this] { Play(openSfx, true); }));
    s.Append(Tweens::Scale(crateRect->GetTransform(), 0.5f, Squash));
    s.Append(Tweens::Scale(crateRect->GetTransform(), 1, Squash).SetEase(Ease::OutBack));
    // The closed picture gives way to the open back and front once the crate has sprung back to
    // full size, just before the burst scales in.
    s.AppendCallback([this] {
        crateIcon->Object().SetActive(false);
        crateOpenIcon->Object().SetActive(true);
        crateOpenFrontIcon->Object().SetActive(true);
    });
    s.Append(Tweens::Scale(vfxContainer->GetTransform(), 1, BurstIn));
    s.AppendCallback([this] { particles->SetActive(true); });
    // Bounds k for both lists, so a reward without a summary card is not dealt either: 5 rewards
    // with 3 summary cards deal 3.
    const size_t cards = std::min(crates.size(), rewardItems.size());
    for (size_t k = 0; k < cards; ++k) AppendRewardCard(s, k);
    AppendSummary(s);
    openCrateSequence = s;
}

// Loads reward k into the shared card and returns it to its starting pose: centred, scaled to
// nothing, back side showing. It needs k below crates.size(), which Continue ensures when it
// counts the cards.
void StoreSupplyCrateOpenUi::ResetRewardCard(size_t k) {
    const Reward& reward = crates[k];
    Abstraction::IResource* resource = reward.Item();
    // An empty reward keeps its card blank.
    rewardIcon->SetSprite(resource ? resource->Icon() : nullptr);
    rewardName->SetText(resource ? resource->Name() : std::string());
    rewardValue->SetText(resource ? Core::Utils::StringUtils::FormatCurrency(reward.Value(), "N2") : std::string());
    // Icon and amount stay hidden until RevealRewardCard, so the card's back gives nothing away.
    rewardIcon->Object().SetActive(false);
    rewardValue->Object().SetActive(false);
    rewardContainer->Object().SetActive(true);
    // The rise in AppendRewardCard is relative, so without this the second card would climb from
    // 230 to 460.
    rewardContainer->SetAnchoredPosition({0, 0});
    SetScale(*rewardContainer, 0);
    rewardInfoContainer->SetTurnY(180);
    SetScale(*rewardName->Object().GetComponent<Engine::UI::RectTransform>(), 0);
    rewardBg->SetSprite(rewardItemBackBg);
}

// Runs when the card stands edge-on at 90 degrees, where swapping the back for the front cannot be
// seen.
void StoreSupplyCrateOpenUi::RevealRewardCard() {
    rewardBg->SetSprite(rewardItemFrontBg);
    rewardIcon->Object().SetActive(rewardIcon->GetSprite() != nullptr);
    rewardValue->Object().SetActive(true);
}

void StoreSupplyCrateOpenUi::AppendRewardCard(Engine::Tween::Sequence& s, size_t k) {
    auto& card = rewardContainer->GetTransform();
    // Deferred to a callback because Continue appends all the cards in one go: a direct call would
    // leave the last reward's icon and name on every card. k is captured by value for the same
    // reason.
    s.AppendCallback([this, k] { ResetRewardCard(k); });
    s.Append(Tweens::Scale(card, 1, CardIn).SetEase(Ease::OutBack).OnStart([this] { Play(startTitleSfx, true); }));
    s.Join(SpriteTweens::AnchorPosY(*rewardContainer, CardRise, CardIn).SetRelative());
    s.AppendInterval(CardPause);
    // The turn from 180 to 0 degrees is split at 90 so that the reveal falls between its halves.
    // Counted from the card's start with default timings, it is edge-on at 0.8 s, face up at 1.1
    // s, named at 1.3 s and gone at 2.1 s.
    s.Append(SpriteTweens::TurnY(*rewardInfoContainer, 90, CardTurn).OnStart([this] { Play(cardSfx, true); }));
    s.AppendCallback([this] { RevealRewardCard(); });
    s.Append(SpriteTweens::TurnY(*rewardInfoContainer, 0, CardTurn));
    auto* name = rewardName->Object().GetComponent<Engine::UI::RectTransform>();
    s.Append(Tweens::Scale(name->GetTransform(), 1, NameIn).SetEase(Ease::OutBack).OnStart([this] {
        Play(rewardTitleSfx, true);
    }));
    s.AppendInterval(sequenceIntervalDuration);
    s.Append(Tweens::Scale(card, 0, CardOut));
}

void StoreSupplyCrateOpenUi::AppendSummary(Engine::Tween::Sequence& s) {
    s.AppendCallback([this] {
        // Done when the summary starts and not when the sequence is built, so the button reflects
        // the balances of that moment.
        UpdateBuyButton();
        SetScale(*rewardsContainer, 0);
        rewardsContainer->Object().SetActive(true);
    });
    // Not skippable, so it still sounds after a skip, when isSkip remains set; only completing
    // mutes it.
    s.Append(Tweens::Scale(rewardsContainer->GetTransform(), 1, SummaryIn).OnStart([this] { Play(startSfx, false); }));
    s.AppendCallback([this] { SummaryShown(); });
}

// Ends the opening by unlocking the close button and offering the next crate. It only sets states,
// so running it again for the summary that Skip replays does no harm.
void StoreSupplyCrateOpenUi::SummaryShown() {
    closeButton->SetInteractable(true);
    skipButton->Object().SetActive(false);
    rewardContainer->Object().SetActive(false);
    const bool free = supplyCrateStoreItemData && supplyCrateStoreItemData->Currency() == StoreItemCurrency::Free;
    watchAdContainer->SetActive(free);
    buyMoreContainer->SetActive(!free);
    if (free) UpdateWatchAd();
}

void StoreSupplyCrateOpenUi::Skip() {
    if (!isOpened) return;
    isSkip = true;
    // An opening still under way is driven to its end with completing set around the call, so that
    // its callbacks leave the overlay in its final state without a burst of sounds.
    if (openCrateSequence.IsActive()) {
        completing = true;
        openCrateSequence.Complete();
        completing = false;
    }
    auto s = Tweens::NewSequence();
    AppendSummary(s);
    // Keeping the new summary in the same handle lets StopSequences end it if the overlay closes
    // or another crate arrives.
    openCrateSequence = s;
}

void StoreSupplyCrateOpenUi::UpdateWatchAd() {
    const uint16_t perDay = freeCrateManager ? freeCrateManager->CratesPerDay() : 0;
    const uint16_t openedToday = freeCrateManager ? freeCrateManager->CratesOpened() : 0;
    // The 16-bit counts are promoted to int, so the difference can go negative and is clamped: 2
    // opened of 5 shows 3/5, and 7 of 5 shows 0/5.
    const int left = std::max(0, perDay - openedToday);
    watchAdRemaining->SetText(fmt::format(RemainingFormat, left, perDay));
    // The daily limit is tested first, so it applies even when crates are always free. A missing
    // manager reads as 0/0 and ends up here too.
    if (!freeCrateManager || openedToday >= perDay)
        watchAdButton->SetComeBackTomorrow();
    else if (freeCrateManager->AlwaysFree())
        watchAdButton->SetVip();
    else if (freeCrateManager->RewardAd() && freeCrateManager->RewardAd()->AdIsReady())
        watchAdButton->SetDefault();
    else
        watchAdButton->SetLoadingAd();
}

void StoreSupplyCrateOpenUi::UpdateBuyButton() {
    const auto* data = supplyCrateStoreItemData;
    if (!data || data->Currency() == StoreItemCurrency::Free) return;
    Abstraction::IResource* tokens = data->SecondaryResource();
    const uint64_t held = tokens && bank ? bank->GetResource(tokens) : 0;
    // Held tokens take precedence over the price: with 3 of them the button reads 3X after two
    // spaces and is enabled without a balance check.
    if (held > 0) {
        buyButton->LoadData(tokens);
        buyButton->SetText(fmt::format("  {0}X", held));
        buyButton->SetNotification(true);
        buyButton->SetEnabled(true);
        buyButton->UpdateState();
        return;
    }
    buyButton->LoadData(data->PriceResource());
    buyButton->SetValue(data->Price(), "N1");
    // No bank or no price resource counts as a balance of zero.
    const uint64_t balance = bank && data->PriceResource() ? bank->GetResource(data->PriceResource()) : 0;
    const bool enabled = buyButton->ValidateBalance(balance);
    buyButton->SetNotification(enabled);
    buyButton->UpdateState();
}

// Buys the crate last opened once more, by its id.
void StoreSupplyCrateOpenUi::BuyAnother() {
    // A successful purchase comes back through PurchaseSuccess and shows the next crate.
    if (storeManager && storeItem) storeManager->BuyItem(storeItem->Id(), "Shop");
}

void StoreSupplyCrateOpenUi::Close() {
    if (!isOpened) return;
    // Cleared before the fade begins, so further calls to Close, Continue or Skip are ignored
    // while it runs, and a crate bought meanwhile gets the full fade-in.
    isOpened = false;
    StopSequences();
    continueButton->SetInteractable(false);
    closeButton->SetInteractable(false);
    auto s = Tweens::NewSequence();
    s.Append(Tweens::FromTo([this](float a) { background->SetAlpha(a); }, 1, 0, showHideDuration).SetTarget(background));
    s.Join(Tweens::FromTo([this](Engine::Core::Vec3 v) { mainContainer->GetTransform().SetLocalScale(v); },
                          Engine::Core::Vec3{1, 1, 1}, Engine::Core::Vec3{0, 0, 0}, showHideDuration));
    // The objects are switched off only after the fade, or the overlay would vanish at once.
    s.AppendCallback([this] {
        for (auto* o : {&background->Object(), &mainContainer->Object(), &rewardsContainer->Object(),
                        &rewardContainer->Object(), watchAdContainer, buyMoreContainer})
            o->SetActive(false);
    });
    showHideSequence = s;
}

}  // namespace Game::Store::UI
