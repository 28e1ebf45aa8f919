// The shipped game scene's reminders, started headless as the game starts it: the first
// offline reward asks for opt-in; once the player opted in, losing focus schedules the
// idle-time reminder for when the idle time is full, and it falls due on the local clock while
// the game runs unfocused; coming back cancels one still scheduled.
#include <gtest/gtest.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalNotifications.h"
#include "Game/Abstraction/IIdleTimeManager.h"
#include "Game/Abstraction/INotificationManager.h"
#include "Game/Autoplay/HeadlessAcademy.h"
#include "Game/Notifications/NotificationManagerProvider.h"
#include "Game/Platform/PlatformServices.h"
#include "Support/TempFolder.h"

namespace {

using Engine::Platform::LocalNotificationStatus;
using Game::Autoplay::HeadlessAcademy;

TEST(ShippedNotifications, TheIdleTimeReminderFollowsFocusAndFallsDueWhileTheGameRuns) {
    Engine::Core::Log::SetConsoleEnabled(false);
    TestSupport::TempFolder dir;
    HeadlessAcademy academy{ACADEMY_SOURCE_DATA, dir.Path()};
    ASSERT_TRUE(academy.StartGame());
    auto& app = academy.App();
    auto& clock = dynamic_cast<Engine::Core::SimulatedClock&>(app.Clock());
    auto& backEnd = academy.Service<Game::Abstraction::INotificationManager>();
    auto& device = *Game::Platform::PlatformServices::Current().Notifications();
    ASSERT_TRUE(backEnd.Initialized());
    EXPECT_EQ(device.Channels().size(), 2u);  // the free crate's and the idle time's

    // Half an hour away offers the first offline reward, which asks for opt-in.
    int dialogs = 0;
    auto dialog = backEnd.OpenNotificationDialog().Connect([&](Game::Abstraction::INotificationData* data) {
        ++dialogs;
        EXPECT_EQ(data->NotificationId(), 2);
    });
    app.SetBackground(true);
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(0, 30, 0));
    app.SetBackground(false);
    EXPECT_EQ(dialogs, 1);
    backEnd.SetUserOptIn(true);  // the dialog's confirm

    const uint32_t cap = academy.Service<Game::Abstraction::IIdleTimeManager>().MaxIdleTime();
    app.SetFocus(false);
    ASSERT_EQ(device.Status(2), LocalNotificationStatus::Scheduled);
    EXPECT_EQ(device.Scheduled().at(0).fireTime, clock.LocalNow().AddMinutes(cap));
    app.SetFocus(true);
    EXPECT_EQ(device.Status(2), LocalNotificationStatus::Unknown);

    app.SetFocus(false);
    clock.SetUtcNow(clock.UtcNow() + Engine::Core::TimeSpan(0, static_cast<int32_t>(cap), 1));
    academy.Step();
    EXPECT_EQ(device.Status(2), LocalNotificationStatus::Unknown);
    ASSERT_EQ(device.History().size(), 1u);
    EXPECT_EQ(device.History()[0].outcome, "recorded");
    EXPECT_EQ(device.History()[0].notification.channel, "SchoolManagement");
    app.SetFocus(true);
    EXPECT_EQ(dialogs, 1);
}

}  // namespace
