#pragma once
// The answers of a platform stand-in, handed out as tasks and completed a few frames later by
// Update() on the main thread, the way a real service answers through the main loop. The
// answer is worked out when it is delivered, so it sees the state of that frame.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine::Platform {

class PendingAnswers {
public:
    // Completed by the `frames`-th Update from now (at least the next one).
    template <class T, class F>
    Core::Task<T> Later(int frames, F produce) {
        Core::TaskSource<T> source;
        entries.push_back({frames < 1 ? 1 : frames,
                           [source, produce = std::move(produce)]() mutable { source.SetResult(produce()); }});
        return source.GetTask();
    }
    // A task that never completes, for callers' time-outs.
    template <class T>
    static Core::Task<T> Never() {
        return Core::TaskSource<T>().GetTask();
    }

    // One frame: delivers the answers that are due, in the order they were asked for.
    void Update() {
        std::vector<Entry> due;
        for (auto it = entries.begin(); it != entries.end();) {
            if (--it->framesLeft <= 0) {
                due.push_back(std::move(*it));
                it = entries.erase(it);
            } else {
                ++it;
            }
        }
        // Delivered after the list is settled: an answer may ask the next question.
        for (auto& e : due) e.deliver();
    }
    size_t Count() const { return entries.size(); }

private:
    struct Entry {
        int framesLeft;
        std::function<void()> deliver;
    };
    std::vector<Entry> entries;
};

}  // namespace Engine::Platform
