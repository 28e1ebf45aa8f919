#pragma once
// The desktop's notification service ("org.freedesktop.Notifications" on the session bus),
// reached through GIO. Every call is asynchronous and answers on a private main context that
// Poll, called once a frame, dispatches: no frame ever waits for the bus. The connection is a
// private one (never the process's shared session-bus object), so it ends with this object.
//
// Until the bus has said that the name has an owner, HasOwner is false and the caller records
// its reminders instead; when the owner goes away, every notification shown reads closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::Platform {

class DesktopNotificationBus {
public:
    struct Handlers {
        std::function<void(int32_t id)> closed;     // the desktop closed a shown notification
        std::function<void(int32_t id)> activated;  // the player clicked it
    };

    // Connects to the session bus named by the environment; without one, it stays settled
    // with no owner, and says why once in the log.
    explicit DesktopNotificationBus(Handlers handlers);
    ~DesktopNotificationBus();
    DesktopNotificationBus(const DesktopNotificationBus&) = delete;
    DesktopNotificationBus& operator=(const DesktopNotificationBus&) = delete;

    // Dispatches the answers that arrived; once a frame.
    void Poll();
    bool HasOwner() const;
    // True once it is known whether the name has an owner (or that there is no bus).
    bool Settled() const;

    // Shows it under our id (replacing the one shown under that id); reads shown until the
    // desktop reports it closed.
    void Show(int32_t id, const std::string& title, const std::string& body);
    // Closes the one shown under our id (also one whose Show is still on its way).
    void Close(int32_t id);
    bool Shows(int32_t id) const;
    // Our ids shown now.
    std::vector<int32_t> ShownIds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Engine::Platform
