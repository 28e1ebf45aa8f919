// The shipped game's first start with its top bar: the four balances in order with Gold's shortcut
// hidden, a tap on an empty part of the shell reaching a clickable in the world, and a tap on the
// settings button taken by the shell (the world hears nothing of it).
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/IBank.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Autoplay/ShippedAcademySupport.h"
#include "Game/Core.UI/ResourceLabel/TopBar.h"
#include "Game/IdleTime/UI/IdleTimeMenu.h"
#include "Game/Input/InteractionTestSupport.h"
#include "Support/PlayerTap.h"

TEST(ShippedTopBar, OnTheFirstStartTapsOnTheShellStayThereAndTheRestReachTheWorld) {
    Engine::Core::Log::SetConsoleEnabled(false);
    ShippedAcademy::Scratch dir;
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path());
    ASSERT_TRUE(academy.StartGame());
    auto& app = academy.App();
    app.StepFrames(180);  // the splash fades and goes
    auto* bar = app.CurrentScene()->FindFirst<Game::Core::UI::ResourceLabel::TopBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsVisible());
    const char* names[] = {"Gold", "Gems", "Dog Biscuits", "Honor Points"};
    ASSERT_EQ(bar->Labels().size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(bar->Labels()[i]->Data()->Name(), names[i]);
    EXPECT_FALSE(Framework::Core::UI::Documents::UiExtensions::IsDisplayedSelf(*bar->Labels()[0]->AddButton()));
    auto* dialog = app.CurrentScene()->FindFirst<Game::IdleTime::UI::IdleTimeMenu>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsVisible()) << "a first start has no offline earnings";
    ASSERT_NE(dialog->VipStoreItem() == nullptr, dialog->StoreVipItems().empty());

    // The UI's screen is the camera's, as in the window.
    Engine::Render::Camera* camera = academy.Service<Game::Abstraction::ICamera>().MainCamera();
    ASSERT_NE(camera, nullptr);
    app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(camera->PixelWidth(), camera->PixelHeight());
    academy.Service<Game::Abstraction::IClickableManager>().SetActive(true);
    auto& sign = InteractionTests::PlaceSignUnderTheScreensMiddle(app, *camera);
    int clicks = 0;
    sign.OnClick().Subscribe([&] { ++clicks; });
    TestSupport::PlayerTap tap(app, {camera->PixelWidth(), camera->PixelHeight()});
    tap.AtPixel({static_cast<float>(camera->PixelWidth()) / 2, static_cast<float>(camera->PixelHeight()) / 2}, 3);
    EXPECT_FALSE(tap.TakenByUi());
    EXPECT_EQ(clicks, 1);
    tap.AtElement(*bar->SettingsButton(), 3);
    EXPECT_TRUE(tap.TakenByUi());
    EXPECT_EQ(clicks, 1);

    // Every balance follows the game's bank: a credit counts its label up.
    auto& bank = academy.Service<Game::Abstraction::IBank>();
    for (const auto& label : bar->Labels()) {
        const uint64_t before = bank.GetResource(label->Data());
        ASSERT_TRUE(bank.TryPerformTransaction(Game::Abstraction::BankTransaction(
            label->Data(), 1000, Game::Abstraction::BankTransactionType::Credit,
            Game::Abstraction::TransactionSource::Core, "test", false)))
            << label->Data()->Name();
        EXPECT_TRUE(label->IsCounting()) << label->Data()->Name();
        EXPECT_EQ(label->CurrentValue(), before + 1000) << label->Data()->Name();
    }
}
