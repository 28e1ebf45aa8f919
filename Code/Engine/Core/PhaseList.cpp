/*
 * Keeps members in one array sorted by creation number, where a departed member stays as a null
 * hole so that indexes hold during a walk.
 */
#include "Engine/Core/PhaseList.h"

#include <algorithm>

namespace Engine::Core {

size_t PhaseList::Place(uint64_t order) const {
    const auto it = std::lower_bound(entries.begin(), entries.end(), order,
                                     [](const Entry& e, uint64_t o) { return e.order < o; });
    return static_cast<size_t>(it - entries.begin());
}

void PhaseList::Add(uint64_t order, Component& c) {
    // The newest component is appended without a search; an order equal to the last one goes on to
    // refill its hole.
    if (entries.empty() || entries.back().order < order) {
        entries.push_back({order, &c});
        return;
    }
    const size_t at = Place(order);
    if (at < entries.size() && entries[at].order == order) {
        entries[at].member = &c;  // back into its own hole
        --holes;
        return;
    }
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{order, &c});
    // With the cursor at 5, an insert at 3 moves the visited entry to 6; without this step it
    // would be visited twice.
    if (walking && at <= cursor) ++cursor;  // behind the walk: it keeps its place
}

void PhaseList::Remove(uint64_t order) {
    const size_t at = Place(order);
    if (at == entries.size() || entries[at].order != order || !entries[at].member) return;
    entries[at].member = nullptr;
    ++holes;
    if (!walking && holes * 2 > entries.size()) Compact();
}

void PhaseList::Compact() {
    std::erase_if(entries, [](const Entry& e) { return e.member == nullptr; });
    holes = 0;
}

}  // namespace Engine::Core
