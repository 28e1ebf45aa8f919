/*
 * Keeps one notification back end in an application-wide slot and connects the scene's handlers to
 * it. The constructor fills the slot if it is empty, OnCreated builds the handlers and sets up the
 * back end from their channels, OnFirstRun hands it to them, and OnDestroyed clears them. The back
 * end stays in the slot, so a later provider finds it initialized and skips that setup.
 */
#include "Game/Notifications/NotificationManagerProvider.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Application.h"
#include "Game/Notifications/FreeCrateNotificationHandler.h"
#include "Game/Notifications/MockNotificationManager.h"
#include "Game/Notifications/NotificationManagerAndroid.h"
#include "Game/Notifications/OfflineRevenueNotificationHandler.h"
#include "Game/Notifications/TimeLimitedEventsNotificationHandler.h"
#include "Game/Platform/PlatformServices.h"

namespace Game::Notifications {

namespace {

struct Slot {
    std::unique_ptr<Abstraction::INotificationManager> instance;
};

std::unique_ptr<Abstraction::INotificationManager> MakeBackEnd() {
    auto& services = Platform::PlatformServices::Current();
    auto* device = services.Notifications();
    // A null service pointer is the sign that the machine has no notifications. The Android back
    // end keeps references to the device and the preferences, so both must outlive the slot.
    if (!device) return std::make_unique<MockNotificationManager>();
    return std::make_unique<NotificationManagerAndroid>(*device, services.Preferences());
}

}  // namespace

NotificationManagerProvider::NotificationManagerProvider() {
    auto& slot = Engine::Core::Application::Current().Global<Slot>();
    if (!slot.instance) slot.instance = MakeBackEnd();
}

Abstraction::INotificationManager* NotificationManagerProvider::Instance() {
    auto* app = Engine::Core::Application::TryCurrent();
    auto* slot = app ? app->FindGlobal<Slot>() : nullptr;
    return slot ? slot->instance.get() : nullptr;
}

void NotificationManagerProvider::SetInstance(std::unique_ptr<Abstraction::INotificationManager> backEnd) {
    // Assigning destroys the previous back end, so pointers obtained from Instance before this
    // call dangle. Passing null makes the next provider's constructor build a new one.
    Engine::Core::Application::Current().Global<Slot>().instance = std::move(backEnd);
}

std::unique_ptr<NotificationHandlerBase> NotificationManagerProvider::MakeHandler(
    NotificationHandlerType type, Abstraction::INotificationData* data) {
    switch (type) {
        case NotificationHandlerType::FreeCrate:
            return std::make_unique<FreeCrateNotificationHandler>(data);
        case NotificationHandlerType::OfflineRevenue:
            return std::make_unique<OfflineRevenueNotificationHandler>(data);
        case NotificationHandlerType::TimeLimitedEvents:
            return std::make_unique<TimeLimitedEventsNotificationHandler>(data);
    }
    // Reached only for a value outside the enumeration; OnCreated leaves such an entry out of the
    // handlers.
    return nullptr;
}

void NotificationManagerProvider::OnCreated() {
    handlers.clear();
    for (const auto& entry : notificationHandlers)
        if (auto handler = MakeHandler(entry.type, entry.data)) handlers.push_back(std::move(handler));
    analytics = Resolve<Framework::Abstraction::IAnalytics>();
    auto* backEnd = Instance();
    // With the switch off the back end stays uninitialized, though the handlers are still built.
    // This return also keeps a later provider from reporting the same launch twice.
    if (!notificationsEnabled || !backEnd || backEnd->Initialized()) return;
    // The channels the handlers use, each once, in the order of its first handler.
    std::vector<Abstraction::NotificationChannel> channels;
    for (const auto& handler : handlers) {
        if (!handler->Data()) continue;
        const auto channel = handler->Data()->Channel();
        // Handlers on Rewards, SchoolManagement and Rewards give two channels, Rewards first.
        if (std::find(channels.begin(), channels.end(), channel) == channels.end()) channels.push_back(channel);
    }
    backEnd->Initialize(channels);
    if (Abstraction::NotificationInfo info; backEnd->TryGetLastNotificationData(info) && analytics)
        analytics->TriggerDesignEvent("Notification:" + info.name + ":Open:" + info.message);
}

void NotificationManagerProvider::OnFirstRun() {
    auto* backEnd = Instance();
    for (auto& handler : handlers) handler->Initialize(backEnd, *this);
}

void NotificationManagerProvider::OnDestroyed() {
    for (auto& handler : handlers) handler->Clear();
}

}  // namespace Game::Notifications
