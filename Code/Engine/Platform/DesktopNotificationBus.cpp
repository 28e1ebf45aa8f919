/*
 * Shows, replaces and closes desktop notifications over a private D-Bus connection and maps the
 * caller's ids to the ids the server hands out. Connect starts the connection; Connected then
 * subscribes to the service's signals and watches its name, and Appeared or Vanished settles
 * whether there is an owner. Show sends a request whose answer, in Notified, brings the server id
 * that signals and CloseNotification use. Callbacks run when the private context is iterated, by
 * Poll or by the destructor, so the id map needs no lock as long as one thread does both.
 */
#include "Engine/Platform/DesktopNotificationBus.h"

#include <gio/gio.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"

namespace Engine::Platform {

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ObjectPath = "/org/freedesktop/Notifications";
constexpr const char* Interface = "org.freedesktop.Notifications";
constexpr const char* AppName = "Idle Academy";

// GIO delivers the answers of a call to the main context that was the thread's default when
// the call was made; ours is private, so every call is made inside this guard.
class ContextScope {
public:
    explicit ContextScope(GMainContext* c) : context(c) { g_main_context_push_thread_default(context); }
    ~ContextScope() { g_main_context_pop_thread_default(context); }
    // A copy would pop the context a second time; each push must have exactly one pop.
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    GMainContext* context;
};

// Takes over the error and frees it, so the caller must not touch it afterwards and has to ask
// Cancelled first. A null error gives "unknown error".
std::string Message(GError* error) {
    std::string text = error && error->message ? Storage::ForLog(error->message) : std::string("unknown error");
    g_clear_error(&error);
    return text;
}

bool Cancelled(GError* error) {
    return error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

// Whether the environment names a session bus. GIO would otherwise try to start one through
// X11 (a process of its own), which a game has no business doing.
bool SessionBusNamed() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // With XDG_RUNTIME_DIR set to /run/user/1000 this looks for /run/user/1000/bus. The error code
    // overload makes an unreadable folder count as no bus instead of throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

}  // namespace

// Holds all state that the callbacks share. GIO gets a raw pointer to it, directly or inside a
// Call, so it must stay at one address and outlive every pending call.
struct DesktopNotificationBus::Impl {
    struct Shown {
        uint32_t serverId = 0;        // 0 while the Notify answer is on its way
        uint64_t request = 0;         // the Notify call whose answer counts
        bool closeWhenKnown = false;  // closed before its id came back
    };
    struct Call {
        Impl* impl;
        int32_t id;
        uint64_t request;
    };

    Handlers handlers;
    GMainContext* context = g_main_context_new();
    GCancellable* cancellable = g_cancellable_new();
    GDBusConnection* connection = nullptr;
    guint watchId = 0;
    guint signalId = 0;
    bool settled = false;
    // The unique bus name of the service's present owner, empty while there is none. It decides
    // whether Show sends anything and which signals are believed.
    std::string owner;
    // Asynchronous calls whose callback has not run yet. It goes up before each call and down
    // first thing in its callback; a path that missed either would make the destructor wait
    // forever or let go too early.
    int pending = 0;
    uint64_t nextRequest = 1;
    std::map<int32_t, Shown> shown;

    void Connect() {
        if (!SessionBusNamed()) {
            Core::Log::Info("Desktop notifications: no session bus; reminders are logged instead");
            settled = true;
            return;
        }
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, cancellable, &error);
        if (!address) {
            Core::Log::Info("Desktop notifications: no session bus ({}); reminders are logged instead", Message(error));
            settled = true;
            return;
        }
        ContextScope scope(context);
        ++pending;
        g_dbus_connection_new_for_address(
            address,
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, cancellable, &Impl::Connected, this);
        g_free(address);
    }

    static void Connected(GObject*, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        --self->pending;
        GError* error = nullptr;
        GDBusConnection* c = g_dbus_connection_new_for_address_finish(result, &error);
        if (!c) {
            if (!Cancelled(error))
                Core::Log::Info(
                    "Desktop notifications: the session bus cannot be reached ({}); reminders are logged "
                    "instead",
                    Message(error));
            else
                g_clear_error(&error);
            // Failure settles the question too, with the owner left empty. On success it stays
            // open until the name watch reports.
            self->settled = true;
            return;
        }
        self->connection = c;
        // A bus that goes away must not end the game.
        g_dbus_connection_set_exit_on_close(c, FALSE);
        // The dispatch that runs this callback has the private context pushed as the thread's
        // default, so the signals and the name watch are delivered there as well.
        self->signalId = g_dbus_connection_signal_subscribe(c, nullptr, Interface, nullptr, ObjectPath, nullptr,
                                                            G_DBUS_SIGNAL_FLAGS_NONE, &Impl::Signal, self, nullptr);
        self->watchId = g_bus_watch_name_on_connection(c, ServiceName, G_BUS_NAME_WATCHER_FLAGS_NONE, &Impl::Appeared,
                                                       &Impl::Vanished, self, nullptr);
    }

    static void Appeared(GDBusConnection*, const gchar*, const gchar* nameOwner, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        self->owner = nameOwner ? nameOwner : "";
        self->settled = true;
    }

    static void Vanished(GDBusConnection*, const gchar*, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        self->owner.clear();
        self->settled = true;
        // The entries are moved out first because a handler may call back into this object and
        // change the map while the loop runs. With the owner already cleared, a Show made from a
        // handler does nothing.
        auto gone = std::move(self->shown);
        self->shown.clear();
        for (const auto& [id, entry] : gone)
            if (self->handlers.closed) self->handlers.closed(id);
    }

    static void Signal(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar* signal,
                       GVariant* parameters, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        // The subscription names no sender, so signals from other bus clients can arrive here;
        // only those of the current owner count.
        if (!sender || self->owner != sender) return;
        const std::string name = signal ? signal : "";
        if (name == "NotificationClosed" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
            guint32 serverId = 0, reason = 0;
            g_variant_get(parameters, "(uu)", &serverId, &reason);
            if (const int32_t id = self->Find(serverId); id != Unknown) {
                // Erased before the handler runs, so the handler finds the id no longer shown and
                // may show it again.
                self->shown.erase(id);
                if (self->handlers.closed) self->handlers.closed(id);
            }
        } else if (name == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
            guint32 serverId = 0;
            const gchar* action = nullptr;
            // The action text is borrowed from the parameters and is not compared, since Show
            // offers just one action. The entry stays until the server reports the notification
            // closed.
            g_variant_get(parameters, "(u&s)", &serverId, &action);
            if (const int32_t id = self->Find(serverId); id != Unknown && self->handlers.activated)
                self->handlers.activated(id);
        }
    }

    static constexpr int32_t Unknown = INT32_MIN;
    int32_t Find(uint32_t serverId) const {
        // Entries still waiting for their answer hold 0 as well, so a search for 0 would hit the
        // wrong one.
        if (serverId == 0) return Unknown;
        for (const auto& [id, entry] : shown)
            if (entry.serverId == serverId) return id;
        return Unknown;
    }

    void Show(int32_t id, const std::string& title, const std::string& body) {
        if (!connection || owner.empty()) return;
        // The entry is made before the answer comes, so Shows is true at once. For a new id 5 the
        // call replaces 0, meaning nothing; once the server has answered 12, the next Show of 5
        // replaces 12.
        auto& entry = shown[id];
        const uint32_t replaces = entry.serverId;
        entry.request = nextRequest++;
        // Showing an id again withdraws a Close that was still waiting for the server id.
        entry.closeWhenKnown = false;
        // The body may be read as markup by the desktop; ours is plain text.
        gchar* escaped = g_markup_escape_text(body.c_str(), -1);
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        g_variant_builder_add(&actions, "s", "default");
        g_variant_builder_add(&actions, "s", "Open");
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        GVariant* parameters =
            g_variant_new("(susssasa{sv}i)", AppName, replaces, "", title.c_str(), escaped, &actions, &hints, -1);
        g_free(escaped);
        ContextScope scope(context);
        ++pending;
        // Notified owns the Call and deletes it; it runs once per call, also after a failure or a
        // cancel. The expected reply type makes GIO report any other answer as an error, so
        // Notified can unpack the id without checking.
        g_dbus_connection_call(connection, ServiceName, ObjectPath, Interface, "Notify", parameters,
                               G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable, &Impl::Notified,
                               new Call{this, id, entry.request});
    }

    static void Notified(GObject* source, GAsyncResult* result, gpointer data) {
        auto* call = static_cast<Call*>(data);
        Impl* self = call->impl;
        const int32_t id = call->id;
        const uint64_t request = call->request;
        delete call;
        --self->pending;
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        auto it = self->shown.find(id);
        const bool current = it != self->shown.end() && it->second.request == request;
        if (!reply) {
            // Only the destructor cancels, so this path leaves without logging or calling a
            // handler.
            if (Cancelled(error)) {
                g_clear_error(&error);
                return;
            }
            Core::Log::Warning("Desktop notifications: notification {} was not shown ({})", id, Message(error));
            if (current) {
                self->shown.erase(it);
                if (self->handlers.closed) self->handlers.closed(id);
            }
            return;
        }
        guint32 serverId = 0;
        g_variant_get(reply, "(u)", &serverId);
        g_variant_unref(reply);
        // Only the answer to the latest Show of an id may set its server id. If Show(5) was
        // request 1 and a second Show(5) request 2, answer 1 is dropped here and answer 2 is kept.
        if (!current) return;
        it->second.serverId = serverId;
        if (it->second.closeWhenKnown) self->CloseServer(serverId);
    }

    void CloseServer(uint32_t serverId) {
        if (!connection) return;
        ContextScope scope(context);
        ++pending;
        g_dbus_connection_call(connection, ServiceName, ObjectPath, Interface, "CloseNotification",
                               g_variant_new("(u)", serverId), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, cancellable,
                               &Impl::CloseAnswered, this);
    }

    static void CloseAnswered(GObject* source, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        --self->pending;
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        if (reply) {
            g_variant_unref(reply);
        } else if (!Cancelled(error)) {
            Core::Log::Warning("Desktop notifications: a notification could not be closed ({})", Message(error));
        } else {
            g_clear_error(&error);
        }
    }

    void Poll() {
        // Pushed for the callbacks' sake: GIO calls they make themselves must answer on this
        // context too. The loop below never blocks and ends as soon as nothing is ready.
        ContextScope scope(context);
        // Bounded, so a flood of bus traffic cannot hold a frame.
        for (int i = 0; i < 64 && g_main_context_iteration(context, FALSE); ++i) {
        }
    }

    ~Impl() {
        // Cancelling comes first so that the blocking wait below ends soon instead of lasting
        // until the server answers.
        g_cancellable_cancel(cancellable);
        {
            ContextScope scope(context);
            if (watchId) g_bus_unwatch_name(watchId);
            if (connection && signalId) g_dbus_connection_signal_unsubscribe(connection, signalId);
            // Cancelled calls still answer, on this context; their data is ours to free.
            while (pending > 0) g_main_context_iteration(context, TRUE);
            if (connection) {
                g_dbus_connection_close(connection, nullptr, nullptr, nullptr);
                g_object_unref(connection);
            }
            // Runs whatever the teardown left queued, without waiting, before the context is
            // released.
            while (g_main_context_iteration(context, FALSE)) {
            }
        }
        g_object_unref(cancellable);
        g_main_context_unref(context);
    }
};

DesktopNotificationBus::DesktopNotificationBus(Handlers handlers) : impl(std::make_unique<Impl>()) {
    impl->handlers = std::move(handlers);
    impl->Connect();
}

// Defaulted here because the unique_ptr needs the complete Impl to delete it.
DesktopNotificationBus::~DesktopNotificationBus() = default;

void DesktopNotificationBus::Poll() {
    impl->Poll();
}
bool DesktopNotificationBus::HasOwner() const {
    return impl->connection && !impl->owner.empty();
}
bool DesktopNotificationBus::Settled() const {
    return impl->settled;
}
void DesktopNotificationBus::Show(int32_t id, const std::string& title, const std::string& body) {
    impl->Show(id, title, body);
}

// The entry is not removed here: it reads shown until the server's closed signal arrives. Without
// a server id yet, the wish is noted and Notified carries it out.
void DesktopNotificationBus::Close(int32_t id) {
    auto it = impl->shown.find(id);
    if (it == impl->shown.end()) return;
    if (it->second.serverId == 0)
        it->second.closeWhenKnown = true;
    else
        impl->CloseServer(it->second.serverId);
}

bool DesktopNotificationBus::Shows(int32_t id) const {
    return impl->shown.count(id) > 0;
}

std::vector<int32_t> DesktopNotificationBus::ShownIds() const {
    std::vector<int32_t> ids;
    for (const auto& [id, entry] : impl->shown) ids.push_back(id);
    return ids;
}

}  // namespace Engine::Platform
