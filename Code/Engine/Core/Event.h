#pragma once
// Multicast events. Raising calls a snapshot of the handlers in subscription order, so
// subscriptions and unsubscriptions made during a raise take effect at the next raise.
// Subscribing a handler twice calls it twice. A handler's exception leaves Raise (later
// handlers are not called); RaiseGuarded calls each handler in its own try/catch and logs.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"

namespace Engine::Core {

using EventToken = uint64_t;

// Unsubscribes on destruction (or Disconnect). Safe when the event dies first.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<void> state, EventToken token, bool (*remove)(void*, EventToken))
        : state(std::move(state)), token(token), remove(remove) {}
    Connection(Connection&& o) noexcept { *this = std::move(o); }
    Connection& operator=(Connection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            state = std::move(o.state);
            token = o.token;
            remove = o.remove;
            o.remove = nullptr;
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (remove) {
            if (auto s = state.lock()) remove(s.get(), token);
        }
        remove = nullptr;
        state.reset();
    }
    bool Connected() const { return remove != nullptr && !state.expired(); }

private:
    std::weak_ptr<void> state;
    EventToken token = 0;
    bool (*remove)(void*, EventToken) = nullptr;
};

// A set of connections released together (a screen's subscriptions while it is shown).
class Connections {
public:
    void Add(Connection c) { items.push_back(std::move(c)); }
    Connections& operator+=(Connection c) {
        Add(std::move(c));
        return *this;
    }
    void Clear() { items.clear(); }
    size_t Size() const { return items.size(); }

private:
    std::vector<Connection> items;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    EventToken Subscribe(Handler handler) {
        auto& s = EnsureState();
        auto next = std::make_shared<std::vector<Entry>>(s.handlers ? *s.handlers : std::vector<Entry>{});
        const EventToken token = ++s.nextToken;
        next->push_back({token, std::move(handler)});
        s.handlers = std::move(next);
        return token;
    }

    // Subscribes and returns a connection that unsubscribes when it is destroyed.
    [[nodiscard]] Connection Connect(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        return Connection(std::static_pointer_cast<void>(state), token, &RemoveThunk);
    }

    // Removes exactly the handler of that token; false when it was not subscribed.
    bool Unsubscribe(EventToken token) { return state && Remove(*state, token); }

    template <class... A>
    void Raise(A&&... args) const {
        if (!state || !state->handlers) return;
        const auto snapshot = state->handlers;
        for (const auto& e : *snapshot) e.handler(args...);
    }

    // A FatalError (a missing service) is not swallowed: every handler still runs, then the
    // first one rethrows so the program fails as it would without the guard.
    template <class... A>
    void RaiseGuarded(A&&... args) const {
        RaiseReporting(
            [](const std::exception* ex, size_t, size_t) {
                if (ex)
                    Log::Error("Event handler failed: {}", ex->what());
                else
                    Log::Error("Event handler failed with an unknown error");
            },
            std::forward<A>(args)...);
    }

    // RaiseGuarded with the raiser's own report of a failed handler: report(error, index,
    // count) with the error (null when it was not a std::exception), the handler's place in
    // the raise and the number of handlers raised.
    template <class Report, class... A>
    void RaiseReporting(Report&& report, A&&... args) const {
        if (!state || !state->handlers) return;
        const auto snapshot = state->handlers;
        std::exception_ptr fatal;
        for (size_t i = 0; i < snapshot->size(); ++i) {
            try {
                (*snapshot)[i].handler(args...);
            } catch (const FatalError&) {
                if (!fatal) fatal = std::current_exception();
            } catch (const std::exception& ex) {
                report(&ex, i, snapshot->size());
            } catch (...) {
                report(static_cast<const std::exception*>(nullptr), i, snapshot->size());
            }
        }
        if (fatal) std::rethrow_exception(fatal);
    }

    size_t Count() const { return state && state->handlers ? state->handlers->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        if (state) state->handlers.reset();
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    struct State {
        std::shared_ptr<const std::vector<Entry>> handlers;
        EventToken nextToken = 0;
    };

    State& EnsureState() {
        if (!state) state = std::make_shared<State>();
        return *state;
    }

    static bool Remove(State& s, EventToken token) {
        if (!s.handlers) return false;
        for (size_t i = 0; i < s.handlers->size(); ++i) {
            if ((*s.handlers)[i].token == token) {
                auto next = std::make_shared<std::vector<Entry>>(*s.handlers);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                s.handlers = std::move(next);
                return true;
            }
        }
        return false;
    }
    static bool RemoveThunk(void* s, EventToken token) { return Remove(*static_cast<State*>(s), token); }

    std::shared_ptr<State> state;
};

}  // namespace Engine::Core
