#pragma once
// Routines: C++20 coroutines owned by a component and resumed once per frame by the scheduler,
// in the order they were started. Starting one runs its first step at once. A routine ends with
// its owner (disabled or destroyed), when stopped through its handle, or when it returns; an
// uncaught exception ends it with an error in the log.
//
//   co_await NextFrame{};            // the next frame
//   co_await WaitSeconds{2};         // 2 s of game time (frozen at time scale 0)
//   co_await WaitRealSeconds{2};     // 2 s of real time
//   co_await WaitUntil{[&]{...}};    // checked once per frame from the next frame on
//   co_await Child();                // runs the child now; resumes in the frame it ends
//   co_await task;                   // an asynchronous task, polled each frame
//   co_await WaitForRoutine{handle}; // a routine started elsewhere
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine::Core {

class Component;
struct RoutineEntry;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                auto cont = h.promise().continuation;
                return cont ? cont : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a child of the awaiting one.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

private:
    Handle handle;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& p = child.handle.promise();
        p.entry = parent.promise().entry;
        p.continuation = parent;
        return child.handle;
    }
    void await_resume() {
        if (child.handle && child.handle.promise().error) std::rethrow_exception(child.handle.promise().error);
    }
};
inline Routine::ChildAwaiter Routine::operator co_await() && noexcept { return ChildAwaiter{std::move(*this)}; }

struct Time;

// What a suspended routine waits for, looked at once per frame: a frame or a moment of game or
// real time, which the scheduler compares itself, or a check it calls.
struct RoutineWait {
    enum class Kind : uint8_t { None, PastFrame, GameTime, RealTime, Check };
    Kind kind = Kind::None;
    uint64_t frame = 0;  // PastFrame: over once the frame count is beyond it
    double until = 0;    // GameTime, RealTime: over once the clock (+ 1e-9) reaches it
    bool (*check)(const void* awaiter) = nullptr;
    const void* awaiter = nullptr;

    static RoutineWait PastFrameOf(uint64_t f) { return {Kind::PastFrame, f, 0, nullptr, nullptr}; }
    static RoutineWait GameTimeAt(double t) { return {Kind::GameTime, 0, t, nullptr, nullptr}; }
    static RoutineWait RealTimeAt(double t) { return {Kind::RealTime, 0, t, nullptr, nullptr}; }
    static RoutineWait Calling(bool (*c)(const void*), const void* a) { return {Kind::Check, 0, 0, c, a}; }
    bool Over(const Time& now) const;
};

class RoutineScheduler;

struct RoutineEntry {
    Component* owner = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> resumePoint;
    RoutineWait wait;
    RoutineScheduler* scheduler = nullptr;
    size_t slot = 0;  // its place in the scheduler's entries (and their waits)
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Records the wait of the suspending routine in its entry.
void SuspendOn(Routine::Handle h, RoutineWait wait);
uint64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();

struct NextFrame {
    uint64_t frame = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        frame = CurrentFrame();
        SuspendOn(h, RoutineWait::PastFrameOf(frame));
    }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    double seconds;
    double until = 0;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        until = CurrentGameTime() + seconds;
        SuspendOn(h, RoutineWait::GameTimeAt(until));
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    double until = 0;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        until = CurrentRealTime() + seconds;
        SuspendOn(h, RoutineWait::RealTimeAt(until));
    }
    void await_resume() const noexcept {}
};

// The predicate must be trivially destructible (a lambda capturing by reference or a plain
// pointer): g++ 12 destroys a closure temporary in a co_await operand twice, so a by-copy
// capture of, say, a string would be freed twice. Name such a predicate in a local and capture
// that by reference instead.
template <class F>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<F>,
                  "capture by reference in a WaitUntil predicate (see the comment above)");
    F predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        SuspendOn(h, RoutineWait::Calling(
                         [](const void* a) { return static_cast<bool>(static_cast<const WaitUntil*>(a)->predicate()); },
                         this));
    }
    void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

template <class T>
struct TaskAwaiter {
    Task<T> task;
    bool await_ready() const noexcept { return !task.Valid() || task.IsDone(); }
    void await_suspend(Routine::Handle h) noexcept {
        SuspendOn(h, RoutineWait::Calling([](const void* a) { return static_cast<const TaskAwaiter*>(a)->task.IsDone(); },
                                          this));
    }
    decltype(auto) await_resume() const {
        if constexpr (std::is_void_v<T>) {
            if (task.Valid()) task.Result();
        } else {
            return task.Result();
        }
    }
};
template <class T>
TaskAwaiter<T> operator co_await(Task<T> t) {
    return TaskAwaiter<T>{std::move(t)};
}

// A handle to a started routine; empty when it could not start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry(std::move(e)) {}
    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const {
        auto e = entry.lock();
        return e && !e->finished && !e->stopped;
    }
    std::shared_ptr<RoutineEntry> Lock() const { return entry.lock(); }
    void Reset() { entry.reset(); }

private:
    std::weak_ptr<RoutineEntry> entry;
};

struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine.IsRunning(); }
    void await_suspend(Routine::Handle h) noexcept {
        SuspendOn(h, RoutineWait::Calling(
                         [](const void* a) { return !static_cast<const WaitForRoutine*>(a)->routine.IsRunning(); }, this));
    }
    void await_resume() const noexcept {}
};

// Resumes routines in start order. One per application.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once. An owner may be null (the routine then lives until it ends).
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    // Resumes every routine whose wait is over at the frame's clocks.
    void Step(const Time& now);
    // Ends every routine of this owner (owner disabled or destroyed).
    void StopOwnedBy(Component* owner);
    size_t Count() const { return entries.size(); }
    void StopAll();

private:
    friend void SuspendOn(Routine::Handle h, RoutineWait wait);

    // An entry's wait as the frame's walk reads it: the kind and the frame or moment, kept in
    // an array of their own in the entries' order. Most routines sleep, and a walk over this
    // small array touches an entry only when its wait may be over (a check is always called).
    struct Due {
        RoutineWait::Kind kind = RoutineWait::Kind::None;
        union {
            uint64_t frame;  // PastFrame
            double until;    // GameTime, RealTime
        };
        Due() : frame(0) {}
        explicit Due(const RoutineWait& w);
        bool Over(const Time& now) const;
    };

    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();

    std::vector<std::shared_ptr<RoutineEntry>> entries;
    std::vector<Due> dues;  // one per entry, at the same place
    bool stepping = false;
    bool needsCompact = false;
    // StopOwnedBy's copy of an owner's routines, kept so a pooled effect put away by its own
    // routine allocates nothing; a stop inside a stop makes its own copy.
    std::vector<RoutineEntry*> stopping;
    int stopDepth = 0;
};

}  // namespace Engine::Core
