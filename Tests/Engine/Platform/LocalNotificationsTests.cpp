// The local-notification stand-in: its schedule in the data folder across runs, firing on the
// local clock, the settings file, and delivery to the desktop on a private session bus with a
// fake notification server (the bus is a dbus-daemon of the test's own, never the machine's).
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalNotifications.h"
#include "Support/TempFolder.h"

using namespace Engine::Core;
using namespace Engine::Platform;
using TestSupport::ReadText;
using TestSupport::TempFolder;
using TestSupport::WriteText;
using Service = NotificationServiceSettings::Service;
using Status = LocalNotificationStatus;

namespace {

// The tests pass the time in as offsets from this fixed moment, so the machine's clock never
// decides what is due.
const DateTime Start = DateTime(2026, 5, 4, 12, 0, 0, DateTimeKind::Local);

// The title is built from the id, so reminder 1 is "Crate 1" in the log and on the desktop.
LocalNotification Reminder(int32_t id, DateTime fireTime, std::string body = "Collect your gold") {
    return {id, "Rewards", "Crate " + std::to_string(id), std::move(body), fireTime, {}};
}

// The name is fixed, so two channels made with one id differ only in their description.
LocalNotificationChannel Channel(std::string id, std::string description) {
    LocalNotificationChannel c;
    c.id = std::move(id);
    c.name = "Rewards & Resources";
    c.description = std::move(description);
    return c;
}

// The folder and the store outlive the services opened on them, so a second Open stands for the
// next run of the game. Tests declare this before the service, which is then destroyed while the
// folder still exists.
struct Files {
    TempFolder dir;
    Engine::Storage::FileStore store{Engine::Storage::FileStore::Options{true, false}};
    // The service and the time are passed apart from the settings, so a test can change one and
    // keep the defaults for the rest.
    std::unique_ptr<LocalNotifications> Open(Service service = Service::Record, DateTime now = Start,
                                             NotificationServiceSettings settings = {}) {
        return std::make_unique<LocalNotifications>(dir.Path(), store, std::move(settings), service, now);
    }
};

}  // namespace

TEST(LocalNotifications, ScheduleReplaceCancelAndStatusByIdLiveInTheDataFolderAcrossRuns) {
    Files files;
    {
        // The block ends the first run: the service is destroyed before the next one reads the
        // folder.
        auto n = files.Open();
        n->RegisterChannel(Channel("Rewards", "Crates"));
        n->RegisterChannel(Channel("Rewards", "Crates and frenzy"));  // replaces
        n->Schedule(Reminder(1, Start.AddHours(24)));
        n->Schedule(Reminder(2, Start.AddHours(3)));
        n->Replace(1, Reminder(9, Start.AddHours(30), "Moved"));  // keeps the id it replaces
        n->Schedule(Reminder(3, Start.AddHours(1)));
        n->Cancel(3);
        EXPECT_EQ(n->Status(1), Status::Scheduled);
        EXPECT_EQ(n->Status(3), Status::Unknown);
        EXPECT_FALSE(n->PermissionGranted());
        // Repeated requests are each counted. The grant is read back only in the second run, which
        // shows that it is kept across runs.
        n->RequestPermission();
        n->RequestPermission();
        EXPECT_EQ(n->PermissionRequests(), 2);
    }
    // Two hours in, both remaining reminders (due at 3 h and 30 h) still lie ahead, so none is
    // missed and the history stays empty.
    auto n = files.Open(Service::Record, Start.AddHours(2));
    ASSERT_EQ(n->Channels().size(), 1u);
    EXPECT_EQ(n->Channels()[0].description, "Crates and frenzy");
    ASSERT_EQ(n->Scheduled().size(), 2u);
    // Reminder 1 comes first although it falls due at 30 h and reminder 2 at 3 h: the list is not
    // sorted by fire time.
    EXPECT_EQ(n->Scheduled()[0].id, 1);
    EXPECT_EQ(n->Scheduled()[0].body, "Moved");
    EXPECT_EQ(n->Scheduled()[0].fireTime, Start.AddHours(30));
    EXPECT_EQ(n->Status(2), Status::Scheduled);
    EXPECT_TRUE(n->PermissionGranted());
    EXPECT_TRUE(n->History().empty());
}

TEST(LocalNotifications, ADueReminderIsRecordedOnceASecondAndNothingFiresWhileTheGameIsClosed) {
    Files files;
    LogCapture log;
    {
        auto n = files.Open();
        n->Schedule(Reminder(1, Start.AddSeconds(10)));
        // Reminder 2 is scheduled second but falls due first, so the history can tell the order of
        // falling due from the order of scheduling.
        n->Schedule(Reminder(2, Start.AddSeconds(5)));
        n->Schedule(Reminder(3, Start.AddHours(5)));
        n->Update(Start.AddSeconds(4.5));
        EXPECT_EQ(n->Status(2), Status::Scheduled);
        // Within the second already checked nothing is looked at again.
        n->Update(Start.AddSeconds(4.9));
        // A single step from 4.9 s to 11 s passes both 5 s and 10 s: one Update must fire
        // everything that fell due in between.
        n->Update(Start.AddSeconds(11));
        EXPECT_EQ(n->Status(1), Status::Unknown);
        EXPECT_EQ(n->Status(2), Status::Unknown);
        ASSERT_EQ(n->History().size(), 2u);
        EXPECT_EQ(n->History()[0].notification.id, 2);  // in the order they fell due
        EXPECT_EQ(n->History()[1].outcome, "recorded");
        EXPECT_TRUE(log.Contains("Local notification 1 due: Crate 1: Collect your gold"));
    }
    // Reminder 3 falls due while the game is closed: the next start drops it, unshown.
    log.Clear();
    // Reminder 3 was due at 5 h and this run starts at 6 h. Its status is read before any Update,
    // so opening the service is what drops it.
    auto n = files.Open(Service::Record, Start.AddHours(6));
    EXPECT_EQ(n->Status(3), Status::Unknown);
    // The two entries of the first run are still there, so the history is stored as well; the
    // missed one is added at the end.
    ASSERT_EQ(n->History().size(), 3u);
    EXPECT_EQ(n->History()[2].outcome, "missed");
    // The log was cleared after the first run, so a "due:" found now could only come from the
    // dropped reminder firing late.
    n->Update(Start.AddHours(6));
    EXPECT_FALSE(log.Contains("due:"));
}

TEST(LocalNotifications, SettingsAndABrokenScheduleFileFallBackToTheDefaults) {
    Files files;
    // The launch intent is a string that happens to hold JSON: loading removes the escapes and
    // gives {"name": "a"} as text, not as an object.
    WriteText(files.dir / "notification-service.json",
              R"({"service": "none", "description": "Phone-33", "launchIntent": "{\"name\": \"a\"}"})");
    const auto s = NotificationServiceSettings::Load(files.dir.Path());
    EXPECT_EQ(s.service, Service::None);
    EXPECT_EQ(s.description, "Phone-33");
    EXPECT_EQ(s.launchIntent, std::optional<std::string>("{\"name\": \"a\"}"));
    // The intent from the settings is there from the start, before any notification has been
    // clicked.
    EXPECT_EQ(files.Open(Service::Record, Start, s)->LaunchIntent(), s.launchIntent);

    LogCapture log;
    WriteText(files.dir / "notification-service.json", R"({"service": "loud"})");
    // A service name that is not recognised leaves the choice unset; the load itself still returns
    // settings.
    EXPECT_EQ(NotificationServiceSettings::Load(files.dir.Path()).service, std::nullopt);
    // The id is text where a number belongs. The schedule comes up empty, and the warning names
    // the place in the file as scheduled[0].id.
    WriteText(files.dir / "notifications.json", R"({"scheduled": [{"id": "one"}]})");
    auto n = files.Open();
    EXPECT_TRUE(n->Scheduled().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "scheduled[0].id"));
    n->Schedule(Reminder(1, Start.AddHours(1)));
    // The file is read while the service is still alive, so Schedule itself must have written it.
    // The search expects compact JSON with id as the first key.
    EXPECT_NE(ReadText(files.dir / "notifications.json").find("\"scheduled\":[{\"id\":1"), std::string::npos);
}

// ---- The desktop ----------------------------------------------------------------------------

namespace {

// GDBus checks incoming calls against this description before passing them to Call. The eight
// inputs of Notify make up (susssasa{sv}i), and the g_variant_get in Call must unpack that same
// type.
constexpr const char* ServerXml = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  </interface>
</node>)";

// What a desktop's notification daemon does that the game relies on: Notify answers an id,
// CloseNotification closes and says so, a click is an ActionInvoked.
class FakeNotificationServer {
public:
    struct Shown {
        uint32_t id;
        // Zero for a new notification, otherwise the id of the one it takes the place of.
        uint32_t replaces;
        std::string app, title, body;
    };
    std::vector<Shown> shown;
    std::vector<uint32_t> closed;

    explicit FakeNotificationServer(const char* address) {
        // GDBus delivers an object's calls to the context that is the thread's default when the
        // object is registered. With a context of its own, the server answers only when Pump runs
        // it.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        // This is a connection of the server's own, not the process's shared one, so the
        // destructor may close it.
        connection = g_dbus_connection_new_for_address_sync(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        // GoogleTest's ASSERT macros cannot be used in a constructor, so failures are reported
        // with EXPECT and the code runs on.
        EXPECT_TRUE(connection) << (error ? error->message : "");
        // An error must be null when it is passed to the next GLib call, and clearing it resets
        // the pointer.
        g_clear_error(&error);
        node = g_dbus_node_info_new_for_xml(ServerXml, nullptr);
        static const GDBusInterfaceVTable vtable = {&FakeNotificationServer::Call, nullptr, nullptr, {}};
        // Passing this as the user data is how the static Call finds its server, so the object
        // must stay at its address until it is unregistered.
        registration = g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                                         node->interfaces[0], &vtable, this, nullptr, nullptr);
        // The name is asked for only after the object is registered, so whoever sees an owner can
        // already call Notify. The call waits for the bus's answer, so a service opened after this
        // constructor finds the name taken.
        GVariant* reply = g_dbus_connection_call_sync(
            connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
            -1, nullptr, &error);
        EXPECT_TRUE(reply) << (error ? error->message : "");
        g_clear_error(&error);
        // The reply is null after a failure, and g_variant_unref does not accept null.
        if (reply) g_variant_unref(reply);
        g_main_context_pop_thread_default(context);
    }
    ~FakeNotificationServer() {
        g_main_context_push_thread_default(context);
        g_dbus_connection_unregister_object(connection, registration);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        g_object_unref(connection);
        // Runs what unregistering and closing left queued, while the context and this object still
        // exist.
        Pump();
        g_main_context_pop_thread_default(context);
        g_dbus_node_info_unref(node);
        g_main_context_unref(context);
    }
    void Pump() {
        // FALSE means do not block: the loop ends as soon as nothing is ready, so a frame is never
        // held up here.
        while (g_main_context_iteration(context, FALSE)) {
        }
    }
    // Only sends the signal; the game sees it in a later Update.
    void Click(uint32_t id) { Emit("ActionInvoked", g_variant_new("(us)", id, "default")); }

private:
    // g_variant_new returns a floating reference, which the emit call takes over, so callers must
    // not release the parameters.
    void Emit(const char* signal, GVariant* parameters) {
        g_dbus_connection_emit_signal(connection, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", signal, parameters, nullptr);
    }
    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<FakeNotificationServer*>(data);
        if (std::string(method) == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *title = nullptr, *body = nullptr;
            guint32 replaces = 0;
            GVariant *actions = nullptr, *hints = nullptr;
            gint32 timeout = 0;
            // The "&s" strings point into parameters and are copied into Shown below. The "@"
            // values are new references, which is why both are released.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &title, &body, &actions, &hints,
                          &timeout);
            // A replaced notification keeps its id: the first new one gets 7, a Notify that
            // replaces 7 gets 7 again, and the next new one gets 8.
            const uint32_t id = replaces ? replaces : self->nextId++;
            self->shown.push_back({id, replaces, app, title, body});
            g_variant_unref(actions);
            g_variant_unref(hints);
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            // The description admits only two methods, so this branch is CloseNotification. The
            // answer is sent before the signal, and one connection keeps that order.
            self->closed.push_back(id);
            g_dbus_method_invocation_return_value(invocation, nullptr);
            self->Emit("NotificationClosed", g_variant_new("(uu)", id, 3u));
        }
    }

    GMainContext* context = g_main_context_new();
    GDBusConnection* connection = nullptr;
    GDBusNodeInfo* node = nullptr;
    guint registration = 0;
    // Must not be 0, which stands for "replaces nothing". Starting at 7 also keeps the server's
    // ids apart from reminder id 1, so mixing the two up would show.
    uint32_t nextId = 7;
};

// A dbus-daemon of the test's own; the environment names it as the session bus while it lives.
class PrivateBus {
public:
    PrivateBus() {
        gchar* daemon = g_find_program_in_path("dbus-daemon");
        // Tests skip themselves when this is false, and must check it before calling Address,
        // which needs a running bus.
        available = daemon != nullptr;
        g_free(daemon);
        if (!available) return;
        bus = g_test_dbus_new(G_TEST_DBUS_NONE);
        // Starts the daemon and points the session bus address at it, so it has to run before a
        // service is opened.
        g_test_dbus_up(bus);
    }
    ~PrivateBus() {
        if (!bus) return;
        // The tests declare the bus first, so the server and the service are gone before the
        // daemon is stopped.
        g_test_dbus_down(bus);
        g_object_unref(bus);
    }
    bool available = false;
    const char* Address() const { return g_test_dbus_get_bus_address(bus); }

private:
    GTestDBus* bus = nullptr;
};

// Frames of the game (and turns of the server) until the condition holds, for at most 5 s of
// wall-clock time: the bus's answers come from other processes.
bool Until(LocalNotifications& n, FakeNotificationServer* server, DateTime now, const std::function<bool()>& done) {
    // The limit is real time, while now is game time and stays fixed through the loop, so a long
    // wait cannot make further reminders due.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        // The server answers only when pumped, so it gets its turn in each round, before the
        // game's frame. It is null in the test without a server.
        if (server) server->Pump();
        n.Update(now);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

TEST(LocalNotificationsDesktop, ADueReminderIsShownUntilACancelClosesItAndAClickOpensTheGame) {
    PrivateBus bus;
    if (!bus.available) GTEST_SKIP() << "no dbus-daemon";
    FakeNotificationServer server(bus.Address());
    Files files;
    auto n = files.Open(Service::Desktop);
    // Settled does not mean a server was found: the test without one waits for the same condition.
    ASSERT_TRUE(Until(*n, &server, Start, [&] { return n->DesktopSettled(); }));
    std::vector<int32_t> clicked;
    auto connection = n->Activated().Connect([&](int32_t id) { clicked.push_back(id); });

    auto reminder = Reminder(1, Start.AddSeconds(2), "Gold & <b>gems</b>");
    reminder.intentData = R"({"name":"free_crate","message":"Open it"})";
    n->Schedule(reminder);
    const DateTime due = Start.AddSeconds(3);
    ASSERT_TRUE(Until(*n, &server, due, [&] { return !server.shown.empty(); }));
    EXPECT_EQ(n->Status(1), Status::Delivered);
    EXPECT_EQ(server.shown[0].app, "Idle Academy");
    EXPECT_EQ(server.shown[0].title, "Crate 1");
    EXPECT_EQ(server.shown[0].body, "Gold &amp; &lt;b&gt;gems&lt;/b&gt;");  // plain text, never markup
    ASSERT_EQ(n->History().size(), 1u);
    EXPECT_EQ(n->History()[0].outcome, "shown");

    // The click follows the answer to Notify on the server's connection, so it finds its id.
    server.Click(server.shown[0].id);
    ASSERT_TRUE(Until(*n, &server, due, [&] { return !clicked.empty(); }));
    // The signal carried the server's id, and the service turned it back into the reminder's own.
    EXPECT_EQ(clicked, std::vector<int32_t>{1});
    EXPECT_EQ(n->LaunchIntent(), reminder.intentData);

    // A cancel closes it; it reads Delivered until the desktop reports it closed.
    n->Cancel(1);
    // Neither Pump nor Update has run since the cancel, so the server cannot have closed it yet.
    EXPECT_EQ(n->Status(1), Status::Delivered);
    ASSERT_TRUE(Until(*n, &server, due, [&] { return n->Status(1) == Status::Unknown; }));
    // Exactly one close request, made with the server's id and not with the reminder's.
    EXPECT_EQ(server.closed, std::vector<uint32_t>{server.shown[0].id});
}

TEST(LocalNotificationsDesktop, WithNoOwnerOfTheNameAReminderIsRecordedAndReadsUnknownAtOnce) {
    PrivateBus bus;
    if (!bus.available) GTEST_SKIP() << "no dbus-daemon";
    Files files;
    auto n = files.Open(Service::Desktop);
    ASSERT_TRUE(Until(*n, nullptr, Start, [&] { return n->DesktopSettled(); }));
    n->Schedule(Reminder(2, Start.AddSeconds(1)));
    // One frame: no answer from the bus is waited for.
    n->Update(Start.AddSeconds(1));
    // With a server it would read Delivered here; with nothing on the screen there is nothing left
    // to close.
    EXPECT_EQ(n->Status(2), Status::Unknown);
    ASSERT_EQ(n->History().size(), 1u);
    EXPECT_EQ(n->History()[0].outcome, "recorded");
}
