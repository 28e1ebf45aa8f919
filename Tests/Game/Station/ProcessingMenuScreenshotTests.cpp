// The Registration Desk's menu on the shipped academy's first start, drawn by the software
// renderer over the world with the camera where a tap on the desk puts it, and compared with
// its committed picture: the name, tuition and throughput, the rush button, the desk's bought
// counter and its two locked ones. ACADEMY_UPDATE_SCREENSHOTS=1 writes the reference anew.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SoftwareRenderBackend.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/UI/UiRuntime.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"
#include "Game/Abstraction/ICamera.h"
#include "Game/Abstraction/Station/IStudentStationManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Core/GameManager.h"
#include "Game/Station/UI/ProcessingStationMenu.h"
#include "Support/ImageCompare.h"
#include "Support/TempFolder.h"

TEST(ProcessingMenuScreenshot, TheRegistrationDeskOnAFirstStartWithTheRushButton) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    Engine::Render::SoftwareRenderBackend backend(720, 1280);
    Engine::Render::TextureCache pictures(backend, ACADEMY_SOURCE_DATA);
    Engine::Platform::FramePresenter presenter(backend, pictures);
    Game::Autoplay::HeadlessAcademy academy(ACADEMY_SOURCE_DATA, dir.Path(), &pictures);
    ASSERT_TRUE(academy.StartGame());
    auto& app = academy.App();
    app.StepFrames(180);  // the splash fades and goes
    auto& camera = academy.Service<Game::Abstraction::ICamera>();
    app.Global<Engine::UI::UiRuntime>().System().SetScreenSize(camera.MainCamera()->PixelWidth(),
                                                              camera.MainCamera()->PixelHeight());

    Game::Abstraction::Station::IStudentStation* desk = nullptr;
    for (auto* s : academy.Service<Game::Abstraction::Station::IStudentStationManager>().MainStations())
        if (s->Name() == "Registration Desk") desk = s;
    ASSERT_NE(desk, nullptr);
    auto* state = dynamic_cast<Game::Station::State::ProcessingStationState*>(desk->State());
    auto* menu = app.CurrentScene()->FindFirst<Game::Station::UI::ProcessingStationMenu>();
    ASSERT_TRUE(state && menu && menu->IsInitialized());
    // Where a tap on the desk puts the camera: the station above the menu.
    const auto at = desk->WorldPosition();
    camera.Focus({at.x + 0.5f, at.y - 3, 0}, 0, false);
    menu->LoadState(state);
    menu->ShowScreen("StationsUiManager");
    app.StepFrames(120);
    ASSERT_TRUE(menu->IsVisible());
    EXPECT_TRUE(Framework::Core::UI::Documents::UiExtensions::IsDisplayedSelf(*menu->RushButton()->Root()));

    presenter.Present(app);
    Engine::Render::Image image;
    ASSERT_TRUE(backend.ReadPixels(image));
    const auto r = ImageCompare::CompareWithReference(image, "ProcessingStationMenu");
    EXPECT_TRUE(r.match) << r.message;
}
