#pragma once
// Hands out the process's notification back end (made when the first provider is
// constructed, kept across scene changes): the device's, or the empty one when the machine
// has no notification service. With its switch on, it initialises the back end once with the
// channels its handlers use and reports a start from a notification to analytics. It drives
// the handlers: initialised when it first runs, cleared when it is destroyed.
#include <memory>
#include <string_view>
#include <vector>

#include "Framework/Abstraction/IAnalytics.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/INotificationManager.h"
#include "Game/Notifications/NotificationData.h"
#include "Game/Notifications/NotificationHandlerBase.h"

namespace Game::Notifications {

// The handlers a scene can list.
enum class NotificationHandlerType : int32_t { FreeCrate, OfflineRevenue, TimeLimitedEvents };

// One entry of the provider's handler list: which rules, for which reminder.
struct NotificationHandlerEntry {
    NotificationHandlerType type = NotificationHandlerType::FreeCrate;
    NotificationData* data = nullptr;

    template <class V>
    void Fields(V& v) {
        v.Required("type", type);
        v.Required("data", data);
    }
};

class NotificationManagerProvider final : public Framework::Core::BaseComponent<Abstraction::INotificationManager> {
public:
    NotificationManagerProvider();

    template <class V>
    void Fields(V& v) {
        v("notificationsEnabled", notificationsEnabled);
        v("notificationHandlers", notificationHandlers);
    }

    Abstraction::INotificationManager* GetModel() override { return Instance(); }
    // The back end of the process; null before the first provider.
    static Abstraction::INotificationManager* Instance();
    // Tests put a back end of their own in place before the first provider.
    static void SetInstance(std::unique_ptr<Abstraction::INotificationManager> backEnd);
    static std::unique_ptr<NotificationHandlerBase> MakeHandler(NotificationHandlerType type,
                                                                Abstraction::INotificationData* data);

    const std::vector<std::unique_ptr<NotificationHandlerBase>>& Handlers() const { return handlers; }

protected:
    void OnCreated() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

private:
    bool notificationsEnabled = true;
    std::vector<NotificationHandlerEntry> notificationHandlers;
    std::vector<std::unique_ptr<NotificationHandlerBase>> handlers;
    Framework::Abstraction::IAnalytics* analytics = nullptr;
};

}  // namespace Game::Notifications

ACADEMY_ENUM_NAMES(Game::Notifications::NotificationHandlerType,
                   {Game::Notifications::NotificationHandlerType::FreeCrate, "FreeCrate"},
                   {Game::Notifications::NotificationHandlerType::OfflineRevenue, "OfflineRevenue"},
                   {Game::Notifications::NotificationHandlerType::TimeLimitedEvents, "TimeLimitedEvents"});
