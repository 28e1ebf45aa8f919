/*
 * Walks an event through the element tree and calls the callbacks on its way. The path is recorded
 * before the first callback runs, so reparenting during the event does not change the route.
 * Elements destroyed meanwhile are noted in a per-thread list, which is checked before a recorded
 * pointer is used.
 */
#include "Engine/UI/EventDispatch.h"

#include <algorithm>
#include <vector>

#include "Engine/UI/Element.h"

namespace Engine::UI {

namespace {
thread_local int g_depth = 0;
// Holds addresses for comparison only; they are not dereferenced.
thread_local std::vector<const Element*> g_destroyed;

bool Alive(const Element* e) {
    return std::find(g_destroyed.begin(), g_destroyed.end(), e) == g_destroyed.end();
}

// Calls the element's callbacks of that phase; false when the walk must end.
bool Invoke(Element* e, UiEvent& ev, Phase phase) {
    // A destroyed element is passed over, and the walk goes on to the next one.
    if (!Alive(e)) return true;
    ev.currentTarget = e;
    ev.localPosition = e->WorldToLocal(ev.position);
    // Copies first: callbacks may register or remove callbacks, or destroy the element.
    std::vector<std::pair<CallbackId, EventCallback>> calls;
    e->ForEachCallback(ev.type, phase, [&](CallbackId id, const EventCallback& fn) { calls.emplace_back(id, fn); });
    for (auto& [id, fn] : calls) {
        fn(ev);
        if (ev.IsImmediatePropagationStopped()) return false;
        if (!Alive(e)) break;
    }
    return !ev.IsPropagationStopped();
}
}  // namespace

void EventDispatch::NoteDestroyed(const Element* e) {
    if (g_depth > 0) g_destroyed.push_back(e);
}

void EventDispatch::Send(UiEvent& ev, Element* target, bool propagate) {
    if (!target) return;
    ++g_depth;
    struct Leave {
        ~Leave() {
            // A callback may send another event, and the outer walk still needs the list, so only
            // the outermost Send clears it.
            if (--g_depth == 0) g_destroyed.clear();
        }
    } leave;
    ev.target = target;
    if (!propagate) {
        ev.phase = EventPhase::AtTarget;
        if (Invoke(target, ev, Phase::TrickleDown)) Invoke(target, ev, Phase::Bubble);
        return;
    }
    std::vector<Element*> path;
    // Ordered from the parent up to the root, hence walked in reverse for trickle-down and forward
    // for bubbling.
    for (Element* e = target->Parent(); e; e = e->Parent()) path.push_back(e);
    ev.phase = EventPhase::TrickleDown;
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (!Invoke(*it, ev, Phase::TrickleDown)) return;
    ev.phase = EventPhase::AtTarget;
    if (!Invoke(target, ev, Phase::TrickleDown)) return;
    if (!Invoke(target, ev, Phase::Bubble)) return;
    ev.phase = EventPhase::BubbleUp;
    for (Element* e : path)
        if (!Invoke(e, ev, Phase::Bubble)) return;
}

}  // namespace Engine::UI
