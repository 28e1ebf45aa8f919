/*
 * Waits for two signals from other services: a discount change sets shouldShow, and a reward claim
 * starts OpenRoutine if shouldShow is set. The routine holds the notice back until the screen is
 * ready and no menu is in the way, then shows it.
 */
#include "Game/Store/UI/SummerSaleModal.h"

#include <fmt/format.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/TextElement.h"
#include "Framework/Abstraction/UiSfxEnum.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/IStoreManager.h"
#include "Game/Abstraction/IUiManager.h"

namespace Game::Store::UI {

void SummerSaleModal::OnCreated() {
    MenuComponent::OnCreated();
    storeManager = Resolve<Abstraction::IStoreManager>();
    uiManager = Resolve<Abstraction::IUiManager>();
    idleTimeManager = Resolve<Abstraction::IIdleTimeManager>();
    if (storeManager)
        discountChanged =
            storeManager->DiscountStateChanged().Connect([this] { shouldShow = storeManager->MaxDiscount() > 0; });
    if (idleTimeManager)
        rewardClaimed = idleTimeManager->RewardClaimed().Connect([this] {
            // Claims made while an opening is still waiting are ignored, so several quick claims
            // lead to one notice.
            if (shouldShow && !opening.IsRunning()) opening = StartRoutine(OpenRoutine());
        });
}

void SummerSaleModal::OnDestroyed() {
    // Both callbacks capture this, so they are cut before the menu goes away.
    discountChanged.Disconnect();
    rewardClaimed.Disconnect();
    MenuComponent::OnDestroyed();
}

void SummerSaleModal::SetScreenElements() {
    goButton = Required<Engine::UI::Button>("go_button");
    closeButton = Required<Engine::UI::Button>("close_button");
    discountText = Required<Engine::UI::TextElement>("discount_text");
}

void SummerSaleModal::RegisterButtonCallbacks() {
    go = goButton->Clicked().Connect([this] {
        PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
        if (storeManager) storeManager->OpenStoreUI("SummerSaleModal", {});
        HideScreen("GoToStore");
    });
    close = closeButton->Clicked().Connect([this] {
        PlaySfx(Framework::Abstraction::UiSfxEnum::Click);
        HideScreen("CloseButton");
    });
}

Engine::Core::Routine SummerSaleModal::OpenRoutine() {
    while (!IsInitialized()) co_await Engine::Core::NextFrame{};
    // The delay runs first, then the menus are checked once a frame. With a menu open for four
    // seconds after the claim, the notice follows when it closes, with no further delay.
    co_await Engine::Core::WaitSeconds{ShowDelaySeconds};
    while (uiManager && uiManager->ActiveMenus() > 0) co_await Engine::Core::NextFrame{};
    ShowScreen("");
}

void SummerSaleModal::Refresh() {
    // fmt::runtime defers the format check to run time, so DiscountFormat may hold only
    // placeholders that this one number can fill. A discount of 30 reads "30%" inside the tags.
    discountText->SetText(fmt::format(fmt::runtime(DiscountFormat), storeManager ? storeManager->MaxDiscount() : 0));
}

}  // namespace Game::Store::UI
