#pragma once
// The phone's local-notification service on this machine. The game registers channels and
// schedules reminders under fixed ids; it replaces, cancels and asks the status of one by id,
// removes those shown, reads the system's description text, asks for the permission to post
// (granted whenever asked) and reads the intent data of the notification that opened the game.
//
// The schedule lives in notifications.json in the data folder, so a reminder scheduled in one
// run is still scheduled in the next. Reminders fire only while the game runs: Update, called
// every frame, checks once a second of the local clock (the injected one) for reminders that
// are due. A due reminder is shown on the desktop through the session bus's notification
// service when the settings ask for it and the service's name has an owner at that moment;
// it then reads Delivered until the desktop reports it closed. Otherwise (headless, tests, no
// desktop service) it is logged, and it reads Unknown at once. Either way it goes into the
// file's history. A reminder that fell due while the game was closed never fires: the next
// start drops it into the history as missed.
//
// notification-service.json in the data folder says how it answers, e.g.
//   {"service": "record", "description": "Desktop / API-32", "launchIntent": "{...}"}
// service: "desktop" (the default of a windowed run), "record" (the default headless) or
// "none" (the game uses no notification service at all); description: the system's
// description text; launchIntent: the intent data of a notification the game was opened from.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"

namespace Engine::Platform {

class DesktopNotificationBus;

struct NotificationServiceSettings {
    enum class Service : int32_t { Desktop, Record, None };
    static constexpr std::string_view FileName = "notification-service.json";

    // Unset: the caller's default (desktop with a window, record without).
    std::optional<Service> service;
    // Read for its API level: the two characters after the first hyphen.
    std::string description = "Desktop / API-34";
    std::optional<std::string> launchIntent;

    template <class V>
    void Save(V& v) {
        v("service", service)("description", description)("launchIntent", launchIntent);
    }
    static NotificationServiceSettings Load(const std::filesystem::path& dataFolder);
};

// As the device reports a notification by id.
enum class LocalNotificationStatus : int32_t { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct LocalNotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string importance = "default";
    std::string lockScreenVisibility = "private";
    bool showBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    std::string group;

    bool operator==(const LocalNotificationChannel&) const = default;
    template <class V>
    void Save(V& v) {
        v("id", id)("name", name)("description", description)("importance", importance)(
            "lockScreenVisibility", lockScreenVisibility)("showBadge", showBadge)("enableLights", enableLights)(
            "enableVibration", enableVibration)("canBypassDnd", canBypassDnd)("group", group);
    }
};

struct LocalNotification {
    int32_t id = 0;
    std::string channel;
    std::string title;
    std::string body;
    Core::DateTime fireTime{};
    std::string intentData;

    template <class V>
    void Save(V& v) {
        v("id", id)("channel", channel)("title", title)("body", body)("fireTime", fireTime)("intentData", intentData);
    }
};

// What became of a scheduled reminder: "shown" on the desktop, "recorded" (logged only),
// "missed" (due while the game was closed).
struct LocalNotificationRecord {
    LocalNotification notification;
    std::string outcome;
    Core::DateTime at{};

    template <class V>
    void Save(V& v) {
        v("notification", notification)("outcome", outcome)("at", at);
    }
};

class LocalNotifications {
public:
    static constexpr std::string_view FileName = "notifications.json";
    static constexpr std::string_view AppName = "Idle Academy";
    using Service = NotificationServiceSettings::Service;

    // Reads the schedule in dataFolder/notifications.json; `localNow` drops what fell due
    // while the game was closed. A desktop service connects to the session bus in the
    // background; until it answers, reminders are recorded.
    LocalNotifications(std::filesystem::path dataFolder, const Storage::FileStore& files,
                       NotificationServiceSettings settings, Service service, Core::DateTime localNow);
    ~LocalNotifications();
    LocalNotifications(const LocalNotifications&) = delete;
    LocalNotifications& operator=(const LocalNotifications&) = delete;

    Service ServiceKind() const { return service; }
    const NotificationServiceSettings& Settings() const { return settings; }

    // A channel with this id replaces the one registered before.
    void RegisterChannel(const LocalNotificationChannel& channel);
    const std::vector<LocalNotificationChannel>& Channels() const { return state.channels; }
    // Schedules it under its id, replacing what was scheduled or shown under that id.
    void Schedule(const LocalNotification& notification);
    // Replaces the scheduled notification with that id (schedules it when there is none).
    void Replace(int32_t id, const LocalNotification& notification);
    // Drops the scheduled one with that id, and closes it on the desktop when shown there.
    void Cancel(int32_t id);
    // Closes every notification of the game shown on the desktop; the schedule stays.
    void RemoveShown();
    LocalNotificationStatus Status(int32_t id) const;

    const std::string& Description() const { return settings.description; }
    bool PermissionGranted() const { return state.permissionGranted; }
    // The player is asked, and grants it.
    void RequestPermission();
    int32_t PermissionRequests() const { return permissionRequests; }
    // The intent data of the notification that opened the game, if it was opened from one (a
    // click on a desktop notification counts as opening the game from it).
    const std::optional<std::string>& LaunchIntent() const { return launchIntent; }

    // Every frame, also while the window is away: polls the desktop's answers, and once a
    // second of the local clock fires the reminders that are due.
    void Update(Core::DateTime localNow);
    // True once the desktop service has answered whether its name has an owner (or for good
    // when there is no bus); tests wait for it before letting a reminder fall due.
    bool DesktopSettled() const;

    const std::vector<LocalNotification>& Scheduled() const { return state.scheduled; }
    const std::vector<LocalNotificationRecord>& History() const { return state.history; }
    // The player clicked a shown notification (the window comes to the front).
    Core::Event<int32_t>& Activated() { return activated; }

    struct State {
        std::vector<LocalNotificationChannel> channels;
        std::vector<LocalNotification> scheduled;
        std::vector<LocalNotificationRecord> history;
        bool permissionGranted = false;

        template <class V>
        void Save(V& v) {
            v("channels", channels)("scheduled", scheduled)("history", history)("permissionGranted", permissionGranted);
        }
    };

private:
    void Fire(const LocalNotification& n, Core::DateTime now);
    void Record(const LocalNotification& n, std::string_view outcome, Core::DateTime at);
    void Write();
    void Clicked(int32_t id);

    std::filesystem::path file;
    const Storage::FileStore& files;
    NotificationServiceSettings settings;
    Service service;
    State state;
    std::optional<std::string> launchIntent;
    std::unique_ptr<DesktopNotificationBus> desktop;
    int64_t lastCheckSecond = INT64_MIN;
    int32_t permissionRequests = 0;
    Core::Event<int32_t> activated;
};

}  // namespace Engine::Platform

template <>
struct Engine::Storage::JsonEnumNames<Engine::Platform::NotificationServiceSettings::Service> {
    using E = Engine::Platform::NotificationServiceSettings::Service;
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::Desktop, "desktop"}, {E::Record, "record"}, {E::None, "none"}};
};
