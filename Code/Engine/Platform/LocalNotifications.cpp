/*
 * Keeps a schedule of reminders in a file and fires them while the game runs, on the desktop if a
 * notification service is there, otherwise only in the log. Schedule, Replace and Cancel edit the
 * shared state and write it out whole; Update, called regularly, moves due reminders from the
 * schedule to the history. The history also serves clicks: Clicked looks up the reminder there to
 * set the launch intent before it tells its listeners. Without the desktop service the bus pointer
 * stays null, and the methods that use it test for that.
 */
#include "Engine/Platform/LocalNotifications.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Platform/DesktopNotificationBus.h"
#include "Engine/Platform/StandInSettings.h"
#include "Engine/Storage/DateTimeText.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Platform {

using Core::Log;

namespace {
constexpr int64_t TicksPerSecond = Core::TimeSpan::TicksPerSecond;
// The history keeps the latest reminders only, so the file stays small over years of play.
constexpr size_t HistoryLimit = 200;
}  // namespace

NotificationServiceSettings NotificationServiceSettings::Load(const std::filesystem::path& dataFolder) {
    return LoadStandInSettings<NotificationServiceSettings>(dataFolder / FileName);
}

LocalNotifications::LocalNotifications(std::filesystem::path dataFolder, const Storage::FileStore& files,
                                       NotificationServiceSettings s, Service service, Core::DateTime localNow)
    : file(std::move(dataFolder) / FileName),
      files(files),
      settings(std::move(s)),
      service(service),
      launchIntent(settings.launchIntent) {
    // A missing file is a normal first start and gives no warning.
    const auto read = Storage::FileStore::Read(file);
    if (!read.Missing()) {
        std::string error;
        if (!read.Ok())
            error = read.error;
        else if (!Storage::FromSaveJson(read.Text(), state, &error, Storage::JsonOptions::Current()))
            error = file.string() + ": " + error;
        if (!error.empty()) {
            Log::Warning("Local notifications: the schedule cannot be read, starting without one: {}", error);
            // Drops whatever a failed parse may have filled in, so the game starts from a clean
            // state.
            state = State{};
        }
    }
    // Nothing runs while the game is closed: what fell due then is gone.
    bool dropped = false;
    for (auto it = state.scheduled.begin(); it != state.scheduled.end();) {
        // The same test as in Update: a reminder due exactly now counts as missed here. It goes to
        // the history and is not shown late.
        if (it->fireTime <= localNow) {
            Record(*it, "missed", localNow);
            it = state.scheduled.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped) Write();
    // Made last, when the history that Clicked searches is loaded. The handler holds this, so the
    // object must stay at its address.
    if (service == Service::Desktop)
        desktop = std::make_unique<DesktopNotificationBus>(DesktopNotificationBus::Handlers{
            [](int32_t) {},  // a closed one reads Unknown through Status; nothing else to do
            [this](int32_t id) { Clicked(id); }});
}

// Defined here, where DesktopNotificationBus is complete, as deleting it requires.
LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::RegisterChannel(const LocalNotificationChannel& channel) {
    auto it = std::find_if(state.channels.begin(), state.channels.end(),
                           [&](const LocalNotificationChannel& c) { return c.id == channel.id; });
    if (it != state.channels.end()) {
        // Every start registers the same channels again: the file is written only for a change.
        if (*it == channel) return;
        *it = channel;
    } else {
        state.channels.push_back(channel);
    }
    Write();
}

void LocalNotifications::Schedule(const LocalNotification& notification) {
    // An entry with the same id is overwritten in place, so scheduling twice does not fire twice.
    // A time already past is accepted and fires at the next check in Update.
    auto it = std::find_if(state.scheduled.begin(), state.scheduled.end(),
                           [&](const LocalNotification& n) { return n.id == notification.id; });
    if (it != state.scheduled.end())
        *it = notification;
    else
        state.scheduled.push_back(notification);
    Log::Info("Local notification {} scheduled for {}: {}", notification.id,
              Storage::FormatDateTime(notification.fireTime, Storage::JsonOptions::Current().localOffset),
              Storage::ForLog(notification.title));
    Write();
}

void LocalNotifications::Replace(int32_t id, const LocalNotification& notification) {
    // The id argument wins over the one inside the notification, hence the copy.
    LocalNotification n = notification;
    n.id = id;
    Schedule(n);
}

void LocalNotifications::Cancel(int32_t id) {
    const auto before = state.scheduled.size();
    std::erase_if(state.scheduled, [&](const LocalNotification& n) { return n.id == id; });
    // Done even when nothing was scheduled under the id, because the reminder may have fired
    // already and still be on the screen.
    if (desktop) desktop->Close(id);
    if (state.scheduled.size() != before) {
        Log::Info("Local notification {} cancelled", id);
        Write();
    }
}

void LocalNotifications::RemoveShown() {
    if (!desktop) return;
    // Touches only what is on the screen; reminders still waiting stay scheduled.
    for (const int32_t id : desktop->ShownIds()) desktop->Close(id);
}

LocalNotificationStatus LocalNotifications::Status(int32_t id) const {
    // The schedule is asked first: an id that is shown and has been scheduled again reads
    // Scheduled. One that fired without the desktop reads Unknown.
    for (const auto& n : state.scheduled)
        if (n.id == id) return LocalNotificationStatus::Scheduled;
    if (desktop && desktop->Shows(id)) return LocalNotificationStatus::Delivered;
    return LocalNotificationStatus::Unknown;
}

void LocalNotifications::RequestPermission() {
    // Counts each request, even when the permission is already there; the grant itself is kept in
    // the state and so is written only once.
    ++permissionRequests;
    if (state.permissionGranted) return;
    state.permissionGranted = true;
    Log::Info("Local notifications: the permission to post notifications was asked for and granted");
    Write();
}

bool LocalNotifications::DesktopSettled() const {
    return !desktop || desktop->Settled();
}

void LocalNotifications::Update(Core::DateTime localNow) {
    // Polled on each call, ahead of the once-a-second check, so that clicks are not held back by
    // it.
    if (desktop) desktop->Poll();
    const int64_t second = localNow.Ticks() / TicksPerSecond;
    // Calls at 12.3 and 12.9 seconds both give 12, so the second one stops here, and a reminder
    // due at 12.5 fires with the first call from 13.0 on. Testing for a difference, not for a
    // later second, keeps the check going when the clock is set back.
    if (second == lastCheckSecond) return;
    lastCheckSecond = second;
    if (state.scheduled.empty()) return;
    // Fired in the order they fell due; each leaves the schedule before it is shown, so what a
    // handler of the desktop's answer sees is already settled.
    std::vector<LocalNotification> due;
    for (auto it = state.scheduled.begin(); it != state.scheduled.end();) {
        if (it->fireTime <= localNow) {
            due.push_back(std::move(*it));
            it = state.scheduled.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    // The schedule is in the order of adding, so reminders for 9:00 and 8:00 are turned round
    // here. Equal times keep their order, as the sort is stable.
    std::stable_sort(due.begin(), due.end(),
                     [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
    for (const auto& n : due) Fire(n, localNow);
    // One write covers the whole batch, both the shorter schedule and the new history entries.
    Write();
}

void LocalNotifications::Fire(const LocalNotification& n, Core::DateTime now) {
    // Checked for each reminder, so one fired while the bus has no owner is only logged. The
    // outcome text in the history tells the two cases apart.
    if (desktop && desktop->HasOwner()) {
        desktop->Show(n.id, n.title, n.body);
        Log::Info("Local notification {} shown on the desktop: {}", n.id, Storage::ForLog(n.title));
        Record(n, "shown", now);
        return;
    }
    Log::Info("Local notification {} due: {}: {}", n.id, Storage::ForLog(n.title), Storage::ForLog(n.body));
    Record(n, "recorded", now);
}

void LocalNotifications::Record(const LocalNotification& n, std::string_view outcome, Core::DateTime at) {
    // New entries go to the back, so the oldest are at the front and are cut first: at 201 entries
    // one is erased.
    state.history.push_back({n, std::string(outcome), at});
    if (state.history.size() > HistoryLimit)
        state.history.erase(state.history.begin(),
                            state.history.begin() + static_cast<std::ptrdiff_t>(state.history.size() - HistoryLimit));
}

void LocalNotifications::Clicked(int32_t id) {
    // Searched from the newest, because an id may have fired several times. If it has dropped out
    // of the history, the launch intent stays as it was.
    for (auto it = state.history.rbegin(); it != state.history.rend(); ++it)
        if (it->notification.id == id) {
            launchIntent = it->notification.intentData;
            break;
        }
    Log::Info("Local notification {} clicked", id);
    // Raised last, so listeners already find the new launch intent.
    activated.Raise(id);
}

void LocalNotifications::Write() {
    const std::string text = Storage::ToSaveJson(state, Storage::JsonOptions::Current());
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A failed write is only logged. The state in memory stays in use, and the next change writes
    // it whole again.
    if (auto result = files.Replace(file, text); !result)
        Log::Warning("Local notifications: the schedule cannot be written: {}", result.Error());
}

}  // namespace Engine::Platform
