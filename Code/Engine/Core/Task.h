#pragma once
// An asynchronous task: completes later (possibly from a worker thread) and is polled by the
// main thread, which is where its result is used. Awaiting a finished task does not suspend.
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::Core {

template <class T>
struct TaskState {
    std::atomic<bool> done{false};
    std::optional<T> value;
    std::exception_ptr error;
};
template <>
struct TaskState<void> {
    std::atomic<bool> done{false};
    std::exception_ptr error;
};

template <class T = void>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {}
    bool Valid() const { return state != nullptr; }
    bool IsDone() const { return state && state->done.load(std::memory_order_acquire); }
    bool IsFaulted() const { return IsDone() && state->error != nullptr; }
    std::exception_ptr Error() const { return state ? state->error : nullptr; }
    // The result of a finished task; rethrows its error. Calling it before completion throws.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("task result read before completion");
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return (*state->value);
    }

    static Task FromResult()
        requires std::is_void_v<T>
    {
        auto s = std::make_shared<TaskState<void>>();
        s->done = true;
        return Task(s);
    }
    template <class U = T>
        requires(!std::is_void_v<T>)
    static Task FromResult(U&& v) {
        auto s = std::make_shared<TaskState<T>>();
        s->value.emplace(std::forward<U>(v));
        s->done = true;
        return Task(s);
    }
    static Task FromError(std::exception_ptr e) {
        auto s = std::make_shared<TaskState<T>>();
        s->error = std::move(e);
        s->done = true;
        return Task(s);
    }

private:
    std::shared_ptr<TaskState<T>> state;
};

// The producing side of a task.
template <class T = void>
class TaskSource {
public:
    TaskSource() : state(std::make_shared<TaskState<T>>()) {}
    Task<T> GetTask() const { return Task<T>(state); }
    template <class U = T>
        requires(!std::is_void_v<T>)
    void SetResult(U&& v) {
        state->value.emplace(std::forward<U>(v));
        state->done.store(true, std::memory_order_release);
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        state->done.store(true, std::memory_order_release);
    }
    void SetError(std::exception_ptr e) {
        state->error = std::move(e);
        state->done.store(true, std::memory_order_release);
    }
    bool IsDone() const { return state->done.load(std::memory_order_acquire); }

private:
    std::shared_ptr<TaskState<T>> state;
};

}  // namespace Engine::Core
