/*
 * Carries coroutines from their first step to the destruction of their frames. A suspending
 * routine stores its handle and wait in its entry through SuspendOn, with a short copy in dues;
 * Step scans dues once per frame and resumes what is ready, and Finish frees the frame and reports
 * an error. The arrays entries and dues share the index kept in slot, so they must grow and shrink
 * together. Finish puts off compaction while stepping is set, because a loop is then using those
 * places.
 */
#include "Engine/Core/Routine.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/FatalError.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Engine::Core {

void SuspendOn(Routine::Handle h, RoutineWait wait) {
    RoutineEntry* e = h.promise().entry;
    if (!e) {
        Log::Error("A routine waited without being started through a component");
        return;
    }
    // A child suspends here with its own handle, so the next resume goes straight to the innermost
    // routine and not to the top one.
    e->resumePoint = h;
    e->wait = wait;
    e->scheduler->dues[e->slot] = RoutineScheduler::Due(wait);
}

uint64_t CurrentFrame() { return Application::Current().GetTime().frameCount; }
double CurrentGameTime() { return Application::Current().GetTime().time; }
double CurrentRealTime() { return Application::Current().GetTime().realtimeSinceStartup; }

bool RoutineWait::Over(const Time& now) const {
    switch (kind) {
        case Kind::None: return false;
        case Kind::PastFrame: return now.frameCount > frame;
        // The slack absorbs rounding: a clock at 2.9999999995 counts as having reached 3.
        case Kind::GameTime: return now.time + 1e-9 >= until;
        case Kind::RealTime: return now.realtimeSinceStartup + 1e-9 >= until;
        case Kind::Check: return check(awaiter);
    }
    return false;
}

RoutineScheduler::Due::Due(const RoutineWait& w) : kind(w.kind), frame(0) {
    if (kind == RoutineWait::Kind::PastFrame)
        frame = w.frame;
    else if (kind == RoutineWait::Kind::GameTime || kind == RoutineWait::Kind::RealTime)
        until = w.until;
}

bool RoutineScheduler::Due::Over(const Time& now) const {
    using Kind = RoutineWait::Kind;
    switch (kind) {
        case Kind::None: return false;
        // Asking a rebuilt RoutineWait keeps the comparisons and their slack in one place.
        case Kind::PastFrame: return RoutineWait::PastFrameOf(frame).Over(now);
        case Kind::GameTime: return RoutineWait::GameTimeAt(until).Over(now);
        case Kind::RealTime: return RoutineWait::RealTimeAt(until).Over(now);
        case Kind::Check: return true;  // may be: the entry's check is called to know
    }
    return false;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // From here the entry owns the coroutine frame, and Finish destroys it.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto e = std::make_shared<RoutineEntry>();
    e->owner = owner;
    e->top = h;
    e->resumePoint = h;
    h.promise().entry = e.get();
    e->scheduler = this;
    // The slot and its due must exist before Resume, since the first step may suspend and write to
    // them.
    e->slot = entries.size();
    entries.push_back(e);
    dues.emplace_back();
    if (owner) owner->routines.push_back(e.get());
    Resume(*e);
    return RoutineHandle(e);
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.running = true;
    // Cleared before resuming: the body may record its next wait through SuspendOn, and clearing
    // afterwards would erase it.
    e.wait = {};
    dues[e.slot] = Due();
    e.resumePoint.resume();
    e.running = false;
    // A routine stopped from inside its own step is only flagged, because its frame can't be
    // destroyed while it runs; it is finished here, once control is back.
    if (e.stopped || e.top.done()) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.finished) return;
    // Set before the frame is destroyed, so a destructor in it that stops this same routine finds
    // nothing left to do.
    e.finished = true;
    dues[e.slot] = Due();
    std::exception_ptr error;
    if (e.top) {
        // The exception lives in the promise, so it is taken out before destroy frees it.
        if (e.top.done()) error = e.top.promise().error;
        e.top.destroy();
        e.top = {};
    }
    if (e.owner) {
        auto& list = e.owner->routines;
        list.erase(std::remove(list.begin(), list.end(), &e), list.end());
    }
    needsCompact = true;
    // Compacting drops the list's reference to e, which is still read below, so a caller must hold
    // its own reference or have stepping set.
    if (!stepping) Compact();
    if (error) {
        const std::string owner = e.owner ? std::string(e.owner->ComponentTypeName()) : std::string("routine");
        try {
            std::rethrow_exception(error);
        } catch (const FatalError& f) {
            Application::Current().Fail(f.what(), f.ExitStatus());
        } catch (const std::exception& ex) {
            Log::Error("A routine of {} ended with an error: {}", owner, ex.what());
        } catch (...) {
            Log::Error("A routine of {} ended with an unknown error", owner);
        }
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto e = handle.Lock();
    if (!e || e->finished) return;
    e->stopped = true;
    if (!e->running) Finish(*e);
}

void RoutineScheduler::StopOwnedBy(Component* owner) {
    if (!owner || owner->routines.empty()) return;
    // Finish edits the owner's list, so work on a copy; the list of entries is compacted once.
    std::vector<RoutineEntry*> nested;
    std::vector<RoutineEntry*>& list = stopDepth == 0 ? stopping : nested;
    list.assign(owner->routines.begin(), owner->routines.end());
    struct Depth {
        int& d;
        explicit Depth(int& d) : d(++d) {}
        ~Depth() { --d; }
    } depth(stopDepth);
    // Also keeps the entries alive: list holds raw pointers, and a compaction inside Finish could
    // free ones not reached yet.
    const bool wasStepping = std::exchange(stepping, true);
    for (RoutineEntry* e : list) {
        e->stopped = true;
        if (!e->running) Finish(*e);
    }
    stepping = wasStepping;
    if (!stepping && needsCompact) Compact();
}

void RoutineScheduler::Step(const Time& now) {
    stepping = true;
    // Routines started during this loop had their first step in Start, so they wait for the next
    // Step.
    const size_t n = entries.size();
    for (size_t i = 0; i < n; ++i) {
        // Entries are only removed by Compact, never while stepping, so the places stay and the
        // pointer stays valid even when a resumed routine starts others and the vectors grow.
        if (!dues[i].Over(now)) continue;
        RoutineEntry* e = entries[i].get();
        if (e->finished || e->stopped || e->running) continue;
        if (e->wait.Over(now)) Resume(*e);
    }
    stepping = false;
    if (needsCompact) Compact();
}

void RoutineScheduler::Compact() {
    needsCompact = false;
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]->finished) continue;
        if (kept != i) {
            entries[kept] = std::move(entries[i]);
            dues[kept] = dues[i];
        }
        // Start order is kept: with slot 1 of 0 to 3 finished, 2 moves to 1 and 3 to 2. The slot
        // must follow, as SuspendOn writes through it.
        entries[kept]->slot = kept;
        ++kept;
    }
    entries.resize(kept);
    dues.resize(kept);
}

void RoutineScheduler::StopAll() {
    // Destroying a frame can run destructors that stop other routines; loop until none is left.
    while (!entries.empty()) {
        // The copy shares ownership, so entries outlive any change to the list while they are
        // finished.
        auto all = entries;
        const bool wasStepping = std::exchange(stepping, true);  // one compaction, not one per routine
        for (auto& e : all) {
            e->stopped = true;
            if (!e->running) Finish(*e);
        }
        stepping = wasStepping;
        Compact();
        if (entries.size() == all.size()) break;  // only running ones remain (stop from inside)
    }
}

}  // namespace Engine::Core
